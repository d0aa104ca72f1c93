/*
 * Sets the forms' font before showing the projection window maximised; the callback that reports
 * set-up errors holds a reference to the window, which must outlive it.
 */
#include "ui/projection_window_start.h"

#include <QString>

#include "display/x11/projection_window.h"
#include "ui/error_box.h"
#include "ui/form_font.h"
#include "ui/set_up_texts.h"

namespace bounce {

void showProjectionWindow(TProjektionsfenster& projektionsfenster) {
    projektionsfenster.setFont(formFont());
    projektionsfenster.showMaximisedAndSetUp([&projektionsfenster](const SetUpError& error) {
        showErrorBox(&projektionsfenster, QString::fromUtf8(setUpText(error)));
    });
}

}  // namespace bounce
