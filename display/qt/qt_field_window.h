#pragma once

#include <QString>
#include <functional>

#include "display/field_window.h"

class QWidget;

namespace bounce {

class ControlWindow;

// One drawing control's native window as Qt makes it: a child window of its own inside the
// projection window's client area, which the display server's side of the field presents
// into.
class QtFieldWindow : public FieldWindow {
  public:
    // Makes the control's window, hidden, inside `parent` under the object name `name`; it
    // appears once shown.
    QtFieldWindow(QWidget& parent, const QString& name);

    QWidget& container() const { return *container_; }
    // What to do when the window system asks for the control to be drawn again.
    void setRepaintHandler(std::function<void()> handler);

    NativeWindow handle() const override;
    void show(int width, int height) override;
    void hide() override;
    void waitUntilExposed() override;
    bool isExposed() const override;
    void moveTo(int left, int top) override;

  private:
    int toLogical(int devicePixels) const;

    ControlWindow* window_;
    QWidget* container_;
};

}  // namespace bounce
