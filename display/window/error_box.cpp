/*
 * Runs Qt's modal critical box, whose nested event loop still delivers timers.
 */
#include "display/window/error_box.h"

#include <QMessageBox>

namespace bounce {

void showErrorBox(QWidget* parent, const QString& message) {
    QMessageBox::critical(parent, QStringLiteral("Tarvo"), message);
}

}  // namespace bounce
