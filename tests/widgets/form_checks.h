#pragma once

#include <QApplication>
#include <QFontInfo>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include "expected_deliverables.h"

namespace bounce::testing {

// The control of the form that a widget belongs to: the form's direct child holding it
// (a radio button belongs to its group, the track bar to its group box).
inline QString controlOf(const QWidget* form, const QWidget* widget) {
    while (widget != nullptr && widget->parentWidget() != form) {
        widget = widget->parentWidget();
    }
    return widget != nullptr ? widget->objectName() : QString();
}

// Presses Tab on the active form from its focus widget until the focus comes back, and names
// the control of every stop on the way, the first one included.
inline QStringList tabStops(QWidget* form) {
    QStringList stops;
    QWidget* first = QApplication::focusWidget();
    if (first == nullptr) {
        return stops;
    }
    stops << controlOf(form, first);
    for (int i = 0; i < 40; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (QApplication::focusWidget() == first) {
            break;
        }
        stops << controlOf(form, QApplication::focusWidget());
    }
    return stops;
}

// The controls of a form in the order Tab visits them, from their written tab order.
inline QStringList expectedTabStops(const ExpectedForm& form) {
    QStringList stops;
    for (int order = 0; order < static_cast<int>(form.controls.size()); ++order) {
        for (const ExpectedControl& control : form.controls) {
            if (control.tabOrder == order) {
                stops << QString::fromUtf8(control.name.data(),
                                           static_cast<qsizetype>(control.name.size()));
            }
        }
    }
    return stops;
}

inline QRect geometryOf(const ExpectedControl& control) {
    return {control.left, control.top, control.width, control.height};
}

// Which widgets of a form do not draw their text in "MS Sans Serif" at the character height
// given, in words; empty if all do. A widget whose own font is set differently is judged by
// `exceptions` (object name to character height) instead.
inline QStringList wrongFonts(const QWidget& form, int pixels,
                              const QMap<QString, int>& exceptions = {}) {
    QStringList wrong;
    QList<const QWidget*> widgets{&form};
    for (const QWidget* child : form.findChildren<QWidget*>()) {
        widgets << child;
    }
    for (const QWidget* widget : widgets) {
        const int expected = exceptions.value(widget->objectName(), pixels);
        const QFont font = widget->font();
        if (font.family() != QStringLiteral("MS Sans Serif") || font.pixelSize() != expected ||
            QFontInfo(font).pixelSize() != expected) {
            wrong << QStringLiteral("%1: %2 %3 px (drawn %4 px)")
                         .arg(widget->objectName(), font.family())
                         .arg(font.pixelSize())
                         .arg(QFontInfo(font).pixelSize());
        }
    }
    return wrong;
}

}  // namespace bounce::testing
