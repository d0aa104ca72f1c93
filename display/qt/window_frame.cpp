/*
 * Looks up a widget's frame over Qt's own X11 connection and converts it to a QRect; on another
 * platform there is no such connection and the result is empty.
 */
#include "display/qt/window_frame.h"

#include <QGuiApplication>
#include <cstdint>

#include "display/x11/x_window_frame.h"

namespace bounce {

std::optional<QRect> announcedFrame(const QWidget& window) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // The created test comes before winId(), which would otherwise create a native window.
    if (x11 == nullptr || x11->connection() == nullptr || !window.isVisible() ||
        !window.testAttribute(Qt::WA_WState_Created)) {
        return std::nullopt;
    }
    const std::optional<Rect> frame =
        announcedFrame(x11->connection(), static_cast<std::uint32_t>(window.winId()));
    if (!frame) {
        return std::nullopt;
    }
    return QRect(frame->left, frame->top, frame->width, frame->height);
}

}  // namespace bounce
