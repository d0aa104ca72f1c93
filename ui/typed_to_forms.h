#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <Qt>

class QWidget;

namespace bounce {

// Takes the keys typed where the forms' own keys do not reach (the fields' own window on
// Wayland) as if they had been typed to the form the operator worked in last: the panel, or
// the dialog open in front of it. A letter with Alt presses the button whose caption has it as
// accelerator, as the form's own shortcut would; any other key goes to the form's focused
// widget (Space presses a button, Return a dialog's default one, Escape cancels a dialog).
class TypedToForms : public QObject {
  public:
    // `panel` takes the keys until another form has been the active window.
    explicit TypedToForms(QWidget& panel);

    void type(int key, Qt::KeyboardModifiers modifiers, const QString& text);

  private:
    QWidget& panel_;
    QPointer<QWidget> lastActive_;
};

}  // namespace bounce
