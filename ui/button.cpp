#include "ui/button.h"

#include <QKeyEvent>

namespace bounce {

TButton::TButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
    // Not a dialog's default button: it neither takes Enter from other controls nor draws the
    // default button's frame.
    setAutoDefault(false);
}

void TButton::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const Qt::KeyboardModifiers others = event->modifiers() & ~Qt::KeypadModifier;
    if (enter && others == Qt::NoModifier) {
        // A held key clicks once: a Start held down must not start and stop over and over.
        if (!event->isAutoRepeat()) {
            click();
        }
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

}  // namespace bounce
