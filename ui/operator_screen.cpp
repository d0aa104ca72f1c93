#include "ui/operator_screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QString>

namespace bounce {

namespace {

// Kept by name: a monitor switched off takes its screen with it, and switched on again it
// comes back as another screen of the same name.
QString chosen;

}  // namespace

void setOperatorScreen(QScreen* screen) {
    chosen = screen != nullptr ? screen->name() : QString();
}

QScreen* operatorScreen() {
    for (QScreen* screen : QGuiApplication::screens()) {
        if (!chosen.isEmpty() && screen->name() == chosen) {
            return screen;
        }
    }
    return QGuiApplication::primaryScreen();
}

QScreen* operatorScreenBeside(const QScreen* projectionScreen) {
    QScreen* primary = QGuiApplication::primaryScreen();
    if (projectionScreen == nullptr || projectionScreen != primary) {
        return primary;
    }
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen != projectionScreen) {
            return screen;
        }
    }
    return primary;
}

}  // namespace bounce
