#include "app/projection_window_start.h"

#include <QString>
#include <string>

#include "app/error_box.h"
#include "display/x11/projection_window.h"
#include "ui/form_font.h"

namespace bounce {

void showProjectionWindow(TProjektionsfenster& projektionsfenster) {
    projektionsfenster.setFont(formFont());
    projektionsfenster.showMaximisedAndSetUp([&projektionsfenster](const std::string& reason) {
        showErrorBox(&projektionsfenster, QString::fromUtf8(reason));
    });
}

}  // namespace bounce
