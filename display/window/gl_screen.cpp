#include "display/window/gl_screen.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QScreen>
#include <QSurfaceFormat>
#include <QWidget>
#include <array>
#include <chrono>
#include <span>
#include <string>

#include "display/window/control_window.h"
#include "display/window/expose_wait.h"
#include "display/window/gl_presenter.h"

namespace bounce {

namespace {

// Swaps timed at connection to learn whether they wait for the blank. The first ones are
// left out: a driver may queue a swap or two before it starts to block.
constexpr int kProbeSwaps = 6;
constexpr int kWarmUpSwaps = 2;

// How long set-up waits for the window manager to put the control on the screen. Swaps into a
// window that is not shown yet never wait for the vertical blank, which would mislead the
// measurement; and an exposure still pending after set-up would later show whatever the
// surface holds then.
constexpr auto kExposeTimeout = std::chrono::milliseconds(2000);

// The surface takes the desktop's format: 16-bit when the X screen is 16 bits deep, 32-bit
// XRGB on 24- and 32-bit screens.
PixelFormat desktopFormat(const QScreen* screen) {
    return screen != nullptr && screen->depth() == 16 ? PixelFormat::Rgb565 : PixelFormat::Xrgb8888;
}

QSurfaceFormat surfaceFormat(PixelFormat format, Pacing pacing) {
    QSurfaceFormat surface;
    const bool deep = format == PixelFormat::Xrgb8888;
    surface.setRedBufferSize(deep ? 8 : 5);
    surface.setGreenBufferSize(deep ? 8 : 6);
    surface.setBlueBufferSize(deep ? 8 : 5);
    surface.setAlphaBufferSize(0);
    surface.setDepthBufferSize(0);
    surface.setStencilBufferSize(0);
    surface.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
    // The platform sets the interval only where the display offers swap control.
    surface.setSwapInterval(pacing == Pacing::On ? 1 : 0);
    return surface;
}

}  // namespace

GlScreen::GlScreen(QWidget& parent, const QString& name, const SoftwareVerticalBlank& blank)
    : blank_(blank),
      pacing_(pacingFromEnvironment()),
      format_(desktopFormat(parent.screen())),
      window_(new ControlWindow(surfaceFormat(format_, pacing_))),
      container_(QWidget::createWindowContainer(window_, &parent)) {
    window_->setObjectName(name);
    container_->setObjectName(name);
    container_->hide();
}

GlScreen::~GlScreen() {
    dropContext();
}

void GlScreen::setRepaintHandler(std::function<void()> handler) {
    window_->setExposeHandler(std::move(handler));
}

void GlScreen::connect(int width, int height) {
    width_ = width;
    height_ = height;
    container_->resize(toLogical(width), toLogical(height));
    container_->show();
    try {
        makeContext();
    } catch (const SetUpError&) {
        dropContext();
        container_->hide();
        throw;
    }
    waitUntilExposed(*window_, kExposeTimeout);
    clearToBlack();
    swapsWait_ = pacing_ == Pacing::On && measureSwapsWait();
}

void GlScreen::makeContext() {
    auto* context = new QOpenGLContext;
    context_ = context;
    context->setFormat(window_->format());
    context->setScreen(window_->screen());
    // Whatever destroys the context, the objects made in it are gone with it.
    QObject::connect(context, &QOpenGLContext::aboutToBeDestroyed, context,
                     [this] { presenter_.reset(); });
    if (!context->create()) {
        throw SetUpError("OpenGL is not available on this display.");
    }
    if (window_->handle() == nullptr || !context->makeCurrent(window_)) {
        throw SetUpError("OpenGL cannot draw into the drawing control's window.");
    }
    QOpenGLFunctions& gl = *context->functions();
    GLint largest = 0;
    gl.glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    if (width_ > largest || height_ > largest) {
        throw SetUpError("A drawing surface of " + std::to_string(width_) + " x " +
                         std::to_string(height_) + " pixels is larger than OpenGL allows here (" +
                         std::to_string(largest) + " pixels).");
    }
    presenter_ = std::make_unique<GlPresenter>(gl, format_, width_, height_);
}

void GlScreen::clearToBlack() {
    presenter_->clear(framebufferSize());
    swap();
}

void GlScreen::dropContext() {
    delete context_.data();
    currentFailed_ = false;
}

bool GlScreen::makeCurrent() {
    if (isLost()) {
        return false;
    }
    if (!context_->makeCurrent(window_)) {
        currentFailed_ = true;
        return false;
    }
    return true;
}

void GlScreen::swap() {
    context_->swapBuffers(window_);
}

bool GlScreen::measureSwapsWait() {
    std::array<BlankClock::duration, kProbeSwaps> times{};
    for (auto& time : times) {
        const auto start = BlankClock::now();
        clearToBlack();
        time = BlankClock::now() - start;
    }
    return swapsWaitForBlank(std::span(times).subspan(kWarmUpSwaps), blank_.period());
}

bool GlScreen::isLost() const {
    return context_.isNull() || presenter_ == nullptr || !context_->isValid() || currentFailed_;
}

bool GlScreen::restore() {
    dropContext();
    try {
        makeContext();
    } catch (const SetUpError&) {
        dropContext();
        return false;
    }
    clearToBlack();
    return true;
}

void GlScreen::present(const Surface& surface, PresentTiming timing) {
    if (!makeCurrent()) {
        return;
    }
    presenter_->draw(surface, framebufferSize());
    if (timing == PresentTiming::NextVerticalBlank && pacing_ == Pacing::On &&
        !(swapsWait_ && window_->isExposed())) {
        // Drawing is finished first, so that after the blank only the copy to the screen is
        // left. A hidden window's swaps never wait, so it is paced in software too.
        context_->functions()->glFinish();
        blank_.wait();
    }
    swap();
}

void GlScreen::moveTo(int left, int top) {
    container_->move(toLogical(left), toLogical(top));
}

QSize GlScreen::framebufferSize() const {
    return window_->size() * window_->devicePixelRatio();
}

int GlScreen::toLogical(int devicePixels) const {
    return qRound(devicePixels / container_->devicePixelRatioF());
}

}  // namespace bounce
