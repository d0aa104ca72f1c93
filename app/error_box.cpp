/*
 * Writes the error to standard error first and then opens a modal box, so the line is already out
 * while the call waits for the operator.
 */
#include "app/error_box.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <cstdio>

#include "profiles/product_name.h"

namespace bounce {

void showErrorBox(QWidget* parent, const QString& message) {
    QString line = message;
    // Only the copy for standard error loses its line breaks; the box shows the message as passed.
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    std::fprintf(stderr, "%s: %s\n", program.toLocal8Bit().constData(),
                 line.toLocal8Bit().constData());
    QMessageBox::critical(parent, QString::fromUtf8(kProductName), message);
}

}  // namespace bounce
