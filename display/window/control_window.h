#pragma once

#include <QWindow>
#include <functional>

namespace bounce {

// The native window of one drawing control, drawn into with OpenGL. It does not draw by
// itself: when the window system uncovers it, it hands the request on, so that the control
// shows its current surface at once.
class ControlWindow : public QWindow {
    Q_OBJECT

  public:
    explicit ControlWindow(const QSurfaceFormat& format);

    void setExposeHandler(std::function<void()> handler);

  protected:
    void exposeEvent(QExposeEvent* event) override;

  private:
    std::function<void()> onExpose_;
};

}  // namespace bounce
