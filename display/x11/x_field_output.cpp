#include "display/x11/x_field_output.h"

#include <QWidget>
#include <chrono>

#include "display/x11/control_window.h"
#include "display/x11/expose_wait.h"

namespace bounce {

namespace {

// How long set-up waits for the window manager to put the control on the screen, so that
// set-up ends with the field's black place on the screen rather than pending.
constexpr auto kExposeTimeout = std::chrono::milliseconds(2000);

}  // namespace

XFieldOutput::XFieldOutput(QWidget& parent, const QString& name, XPresentConnection& connection,
                           Field side)
    : field_(connection, side),
      window_(new ControlWindow),
      container_(QWidget::createWindowContainer(window_, &parent)) {
    window_->setObjectName(name);
    container_->setObjectName(name);
    container_->hide();
}

XFieldOutput::~XFieldOutput() = default;

void XFieldOutput::setRepaintHandler(std::function<void()> handler) {
    window_->setExposeHandler(std::move(handler));
}

std::uint32_t XFieldOutput::windowId() const {
    return static_cast<std::uint32_t>(window_->winId());
}

void XFieldOutput::connect(int width, int height) {
    container_->resize(toLogical(width), toLogical(height));
    container_->show();
    try {
        field_.connect(windowId(), width, height);
    } catch (const SetUpError&) {
        container_->hide();
        throw;
    }
    waitUntilExposed(*window_, kExposeTimeout);
}

Surface XFieldOutput::makeSurface(int, int) {
    // The field's memory has the size it was connected with, which is the control's.
    return field_.makeSurface();
}

bool XFieldOutput::isLost() const {
    // The toolkit may make the control's native window anew, under another name.
    return field_.isLost() || field_.window() != windowId();
}

bool XFieldOutput::restore() {
    return field_.restore(windowId());
}

void XFieldOutput::present(const Surface& surface, PresentTiming timing) {
    if (timing == PresentTiming::Immediately) {
        field_.show(surface);
    } else if (window_->isExposed()) {
        field_.present(surface);
    } else {
        // A window nobody can see has no blank to wait for on some servers (a clock of one
        // per second); the run keeps its pace and the surface shows once the window does.
        field_.keepUnseen(surface);
    }
}

void XFieldOutput::moveTo(int left, int top) {
    container_->move(toLogical(left), toLogical(top));
}

int XFieldOutput::toLogical(int devicePixels) const {
    return qRound(devicePixels / container_->devicePixelRatioF());
}

}  // namespace bounce
