#include "ui/operator_screen.h"

#include <QGuiApplication>
#include <QScreen>

namespace bounce {

namespace {

QScreen* chosen = nullptr;

}  // namespace

void setOperatorScreen(QScreen* screen) {
    chosen = screen;
}

QScreen* operatorScreen() {
    return chosen != nullptr ? chosen : QGuiApplication::primaryScreen();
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
