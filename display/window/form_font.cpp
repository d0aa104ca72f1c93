/*
 * Builds a fresh font per call, its pixel height independent of screen DPI.
 */
#include "display/window/form_font.h"

namespace bounce {

namespace {

constexpr int kFormFontPixels = 11;

}  // namespace

QFont formFont() {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(kFormFontPixels);
    return font;
}

}  // namespace bounce
