#pragma once

#include <QWindow>
#include <functional>

namespace bounce {

// The native window of one drawing control. It paints nothing itself: the X server copies the
// control's pixels into it, and when the window system uncovers it, it hands the request on,
// so that the control shows its current surface at once.
class ControlWindow : public QWindow {
    Q_OBJECT

  public:
    ControlWindow();

    void setExposeHandler(std::function<void()> handler);

  protected:
    void exposeEvent(QExposeEvent* event) override;

  private:
    std::function<void()> onExpose_;
};

}  // namespace bounce
