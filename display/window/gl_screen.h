#pragma once

#include <QPointer>
#include <QSize>
#include <QString>
#include <functional>
#include <memory>

#include "display/screen.h"
#include "display/window/vertical_blank.h"

class QOpenGLContext;
class QWidget;

namespace bounce {

class ControlWindow;
class GlPresenter;

// One drawing control's place on the screen: a native child window of its own, drawn with
// OpenGL, so that a present covers exactly the control's pixels and the window system clips
// it to what is visible. Presents wait for the vertical blank through the swap where the
// driver really waits, and through the shared software blank where it does not.
class GlScreen : public Screen {
  public:
    // Makes the control's window, hidden, inside `parent` under the object name `name`; it
    // appears once connected.
    GlScreen(QWidget& parent, const QString& name, const SoftwareVerticalBlank& blank);
    ~GlScreen() override;
    GlScreen(const GlScreen&) = delete;
    GlScreen& operator=(const GlScreen&) = delete;

    QWidget& container() const { return *container_; }

    // What to do when the window system asks for the control to be drawn again.
    void setRepaintHandler(std::function<void()> handler);

    // Whether this screen's swaps were found to wait for the vertical blank themselves.
    bool swapsWait() const { return swapsWait_; }

    void connect(int width, int height) override;
    PixelFormat pixelFormat() const override { return format_; }
    bool isLost() const override;
    bool restore() override;
    void present(const Surface& surface, PresentTiming timing) override;
    void moveTo(int left, int top) override;

  private:
    // Makes the context and what draws with it, leaving it current. Throws SetUpError with
    // the reason when OpenGL can't do it.
    void makeContext();
    void clearToBlack();
    void dropContext();
    bool makeCurrent();
    void swap();
    bool measureSwapsWait();
    QSize framebufferSize() const;
    int toLogical(int devicePixels) const;

    const SoftwareVerticalBlank& blank_;
    const Pacing pacing_;
    PixelFormat format_;
    ControlWindow* window_;
    QWidget* container_;
    QPointer<QOpenGLContext> context_;
    std::unique_ptr<GlPresenter> presenter_;
    int width_ = 0;
    int height_ = 0;
    bool swapsWait_ = false;
    bool currentFailed_ = false;
};

}  // namespace bounce
