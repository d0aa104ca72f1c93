#pragma once

#include <QPushButton>

namespace bounce {

// A push button of a form that is not a dialog. As on the desktop the forms come from, Enter
// and the keypad's Enter click the button that has the focus, as Space does; Qt's own push
// buttons answer Enter only inside a dialog.
class TButton : public QPushButton {
    Q_OBJECT

  public:
    TButton(const QString& caption, QWidget* parent);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace bounce
