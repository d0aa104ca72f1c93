/*
 * Builds a font sized in pixels, so the screen's resolution does not change its height.
 */
#include "ui/design_font.h"

namespace bounce {

QFont designFont(int pixelHeight) {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelHeight);
    return font;
}

}  // namespace bounce
