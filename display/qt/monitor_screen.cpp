#include "display/qt/monitor_screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QString>

namespace bounce {

QScreen* screenNamed(std::string_view name) {
    const QString wanted = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->name() == wanted) {
            return screen;
        }
    }
    return nullptr;
}

std::string monitorNames() {
    QStringList names;
    for (const QScreen* screen : QGuiApplication::screens()) {
        names.append(screen->name());
    }
    return names.join(QStringLiteral(", ")).toStdString();
}

}  // namespace bounce
