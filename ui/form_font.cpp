#include "ui/form_font.h"

#include <QStringList>

#include "ui/form_scale.h"

namespace bounce {

QFont formFont(int pixelHeight) {
    // Where "MS Sans Serif" is missing, a face of about its width keeps the captions inside
    // the controls they were laid out for; DejaVu Sans, the usual fallback, is noticeably wider.
    static const bool substituted = [] {
        QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                                   {QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                                    QStringLiteral("DejaVu Sans")});
        return true;
    }();
    (void)substituted;
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(scaled(pixelHeight));
    return font;
}

}  // namespace bounce
