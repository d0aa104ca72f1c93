/*
 * Translates between monitor names, Qt's screens and places on the desktop. A name is looked up
 * among Qt's screens first and then, under XWayland, among the compositor's outputs, which are
 * tied to a screen by their rectangle. A monitor's present place comes from the X server, with
 * Qt's geometry as the fallback. Screens and outputs are read anew on each call, so no result
 * outlives a change of monitors.
 */
#include "display/qt/monitor_screen.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QString>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "display/wayland/wayland_output_places.h"
#include "display/x11/x_monitor_place.h"

namespace bounce {

namespace {

// The compositor's outputs where Qt's screens are its XWayland's; none on any other X server,
// or on the compositor itself, where Qt already names its screens as the compositor does.
std::vector<WaylandOutputPlace> xwaylandOutputs() {
    if (QGuiApplication::platformName() != QStringLiteral("xcb")) {
        return {};
    }
    const QList<QScreen*> screens = QGuiApplication::screens();
    // One screen with this prefix is enough to take the whole server for XWayland.
    const bool xwayland = std::any_of(screens.begin(), screens.end(), [](const QScreen* screen) {
        return screen->name().startsWith(QStringLiteral("XWAYLAND"));
    });
    return xwayland ? waylandOutputPlaces() : std::vector<WaylandOutputPlace>{};
}

}  // namespace

QScreen* screenNamed(std::string_view name) {
    const QString wanted = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->name() == wanted) {
            return screen;
        }
    }
    for (const WaylandOutputPlace& output : xwaylandOutputs()) {
        if (output.name != name) {
            continue;
        }
        // All four numbers must match: an output at 1920,0 of 1920 x 1080 finds no screen of 1280
        // x 720 there, and the search goes on to the next output.
        const QRect place(output.x, output.y, output.width, output.height);
        for (QScreen* screen : QGuiApplication::screens()) {
            if (screen->geometry() == place) {
                return screen;
            }
        }
    }
    return nullptr;
}

std::string monitorNames() {
    QStringList names;
    for (const QScreen* screen : QGuiApplication::screens()) {
        names.append(screen->name());
    }
    for (const WaylandOutputPlace& output : xwaylandOutputs()) {
        names.append(QString::fromStdString(output.name));
    }
    return names.join(QStringLiteral(", ")).toStdString();
}

QRect monitorPlaceNow(const QScreen& monitor, const QWidget& window) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // The created test comes before winId(), which would otherwise make a native window as a side
    // effect of asking for a place.
    if (x11 == nullptr || x11->connection() == nullptr ||
        !window.testAttribute(Qt::WA_WState_Created)) {
        return monitor.geometry();
    }
    const std::optional<Rect> place =
        monitorPlace(x11->connection(), static_cast<std::uint32_t>(window.winId()),
                     monitor.name().toStdString());
    return place ? QRect(place->left, place->top, place->width, place->height) : monitor.geometry();
}

}  // namespace bounce
