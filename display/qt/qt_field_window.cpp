/*
 * Places a native Qt window inside a widget container, so that a field can be presented into it
 * while the container is what gets shown, sized and moved. Sizes and positions come in device
 * pixels and pass through toLogical before they reach Qt.
 */
#include "display/qt/qt_field_window.h"

#include <QWidget>
#include <chrono>
#include <utility>

#include "display/qt/control_window.h"
#include "display/qt/expose_wait.h"

namespace bounce {

namespace {

// How long set-up waits for the window manager to put the control on the screen.
constexpr auto kExposeTimeout = std::chrono::milliseconds(2000);

}  // namespace

QtFieldWindow::QtFieldWindow(QWidget& parent, const QString& name)
    : window_(new ControlWindow), container_(QWidget::createWindowContainer(window_, &parent)) {
    // The container owns the window and `parent` owns the container, so neither is deleted here.
    window_->setObjectName(name);
    container_->setObjectName(name);
    container_->hide();
}

void QtFieldWindow::setRepaintHandler(std::function<void()> handler) {
    window_->setExposeHandler(std::move(handler));
}

NativeWindow QtFieldWindow::handle() const {
    return static_cast<NativeWindow>(window_->winId());
}

void QtFieldWindow::show(int width, int height) {
    container_->resize(toLogical(width), toLogical(height));
    container_->show();
}

void QtFieldWindow::hide() {
    container_->hide();
}

void QtFieldWindow::waitUntilExposed() {
    // The namespace is spelled out because this member hides the free function of the same name.
    bounce::waitUntilExposed(*window_, kExposeTimeout);
}

bool QtFieldWindow::isExposed() const {
    return window_->isExposed();
}

void QtFieldWindow::moveTo(int left, int top) {
    container_->move(toLogical(left), toLogical(top));
}

int QtFieldWindow::toLogical(int devicePixels) const {
    // At a ratio of 1.25, 101 device pixels become 80.8 and round to 81.
    return qRound(devicePixels / container_->devicePixelRatioF());
}

}  // namespace bounce
