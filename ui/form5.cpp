#include "ui/form5.h"

#include "ui/captions.h"
#include "ui/form_font.h"
#include "ui/qt_text.h"

namespace bounce {

namespace {

// The form's place on the screen and size, which nobody sees.
constexpr QRect kFrame{200, 112, 696, 480};

}  // namespace

TForm5::TForm5() {
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(qtText(captions::kForm5));
    setFont(formFont());
    move(kFrame.topLeft());
    resize(kFrame.size());
}

}  // namespace bounce
