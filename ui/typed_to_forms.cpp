#include "ui/typed_to_forms.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QWidget>

namespace bounce {

namespace {

bool pressAccelerator(QWidget& form, int key) {
    const QKeySequence typed(QKeyCombination(Qt::AltModifier, static_cast<Qt::Key>(key)));
    for (QAbstractButton* button : form.findChildren<QAbstractButton*>()) {
        if (button->isVisible() && button->isEnabled() &&
            QKeySequence::mnemonic(button->text()) == typed) {
            button->setFocus(Qt::ShortcutFocusReason);
            button->animateClick();
            return true;
        }
    }
    return false;
}

}  // namespace

TypedToForms::TypedToForms(QWidget& panel) : QObject(&panel), panel_(panel) {
    // While the fields' window has the keyboard, no form is active: the one that was last
    // keeps the keys.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now != nullptr) {
            lastActive_ = now->window();
        }
    });
}

void TypedToForms::type(int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    QWidget* form =
        lastActive_ != nullptr && lastActive_->isVisible() ? lastActive_.data() : &panel_;
    if (modifiers == Qt::AltModifier && pressAccelerator(*form, key)) {
        return;
    }
    // The key may close the form; what it was typed to stays, hidden.
    const QPointer<QWidget> target = form->focusWidget() != nullptr ? form->focusWidget() : form;
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &press);
    if (target != nullptr) {
        QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
        QApplication::sendEvent(target, &release);
    }
}

}  // namespace bounce
