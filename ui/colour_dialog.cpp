#include "ui/colour_dialog.h"

#include <QColorDialog>
#include <QScreen>
#include <QSettings>

#include "ui/operator_screen.h"

namespace bounce {

namespace {

QColor toQColor(Colour colour) {
    const Rgb rgb = resolveColour(colour);
    return QColor(rgb.red, rgb.green, rgb.blue);
}

Colour fromQColor(const QColor& colour) {
    return static_cast<Colour>(colour.blue() << 16 | colour.green() << 8 | colour.red());
}

}  // namespace

void keepQtSettingsToThisRun() {
    // Qt's colour dialog reads its custom colours from the settings file of every Qt program
    // of the user (and of the system), and writes them back when they change. A folder that
    // is a device can hold no file: nothing is read from there, and writes fail silently.
    const QString nowhere = QStringLiteral("/dev/null");
    for (const QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope}) {
        QSettings::setPath(QSettings::NativeFormat, scope, nowhere);
        QSettings::setPath(QSettings::IniFormat, scope, nowhere);
    }
}

bool TColorDialog::Execute(QWidget* parent) {
    QColorDialog dialog(toQColor(Color), parent);
    dialog.setObjectName(objectName_);
    // Qt's own chooser: a native one might not count as a modal widget, and the frame timer
    // pauses only while one is up.
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    // Centred across the screen with a third of the remaining height above it, where the
    // standard chooser has always opened.
    if (const QScreen* screen = operatorScreen()) {
        const QRect area = screen->availableGeometry();
        const QSize size = dialog.sizeHint();
        dialog.move(area.left() + (area.width() - size.width()) / 2,
                    area.top() + (area.height() - size.height()) / 3);
    }
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    Color = fromQColor(dialog.selectedColor());
    return true;
}

}  // namespace bounce
