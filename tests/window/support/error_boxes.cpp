/*
 * A 20 ms timer, which fires in the event loop a modal message box runs, notes the box's words and
 * accepts it, so that the blocked action can go on.
 */
#include "error_boxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

namespace bounce::testing {

QStringList errorBoxesDuring(const std::function<void()>& action) {
    QStringList boxes;
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&boxes] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            boxes << box->windowTitle() + ": " + box->text();
            box->accept();
        }
    });
    watcher.start(20);
    action();
    return boxes;
}

}  // namespace bounce::testing
