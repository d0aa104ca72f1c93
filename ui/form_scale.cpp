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

int scaled(int designPixels) {
    return qRound(designPixels * current);
}

QRect scaled(const QRect& design) {
    return {scaled(design.left()), scaled(design.top()), scaled(design.width()),
            scaled(design.height())};
}

}  // namespace bounce
