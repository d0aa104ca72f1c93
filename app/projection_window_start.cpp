/*
 * Sets the font before the window is shown, and passes a callback that turns a set-up failure into
 * German text for an error box.
 */
#include "app/projection_window_start.h"

#include <QString>

#include "app/error_box.h"
#include "app/set_up_texts.h"
#include "display/qt/projection_window.h"
#include "ui/form_font.h"

namespace bounce {

void showProjectionWindow(TProjektionsfenster& projektionsfenster) {
    projektionsfenster.setFont(formFont());
    // The callback holds the window by reference, so the window must outlive it.
    projektionsfenster.showMaximisedAndSetUp([&projektionsfenster](const SetUpError& error) {
        showErrorBox(&projektionsfenster, QString::fromUtf8(setUpText(error)));
    });
}

}  // namespace bounce
