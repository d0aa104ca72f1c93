#include "display/qt/monitor_screen.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QString>
#include <algorithm>
#include <vector>

#include "display/wayland/wayland_output_places.h"

namespace bounce {

namespace {

// The compositor's outputs where Qt's screens are its XWayland's; none on any other X server,
// or on the compositor itself, where Qt already names its screens as the compositor does.
std::vector<WaylandOutputPlace> xwaylandOutputs() {
    if (QGuiApplication::platformName() != QStringLiteral("xcb")) {
        return {};
    }
    const QList<QScreen*> screens = QGuiApplication::screens();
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

}  // namespace bounce
