/*
 * Keeps one factor for the whole process and multiplies layout lengths by it, so a new factor
 * changes later results but none already returned.
 */
#include "ui/form_scale.h"

#include <QtGlobal>

namespace bounce {

namespace {

double current = 1.0;

}  // namespace

void setFormScale(double scale) {
    current = scale > 0.0 ? scale : 1.0;
}

double formScale() {
    return current;
}

int scaled(int layoutPixels) {
    return qRound(layoutPixels * current);
}

QRect scaled(const QRect& layout) {
    return {scaled(layout.left()), scaled(layout.top()), scaled(layout.width()),
            scaled(layout.height())};
}

}  // namespace bounce
