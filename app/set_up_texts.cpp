/*
 * Turns the reason of a set-up failure into one German sentence, with the size or depth taken from
 * the error's figures where the sentence names them.
 */
#include "app/set_up_texts.h"

#include "app/wayland_texts.h"

namespace bounce {

std::string setUpText(const SetUpError& error) {
    const SetUpFigures& figures = error.figures();
    switch (error.reason()) {
        case SetUpFailure::NoConnection:
            return "Keine Verbindung zum X-Server für die Stimulusfelder.";
        case SetUpFailure::ConnectionLost:
            return "Die Verbindung zum X-Server ist abgebrochen.";
        case SetUpFailure::TooLarge:
            // Width 4096 and height 2160 give "kein Bild von 4096 x 2160 Pixeln".
            return "Der X-Server kann kein Bild von " + std::to_string(figures.width) + " x " +
                   std::to_string(figures.height) + " Pixeln für das Stimulusfeld anlegen.";
        case SetUpFailure::WindowMissing:
            return "Das Fenster des Stimulusfelds ist auf dem X-Server nicht zu finden.";
        case SetUpFailure::UnsupportedDepth:
            return "Die Stimulusfelder können in einem Fenster mit " +
                   std::to_string(figures.depth) +
                   " Bit Farbtiefe nicht Pixel für Pixel gezeigt werden.";
        case SetUpFailure::NoBlankEvents:
            return "Der X-Server meldet dem Stimulusfeld seine Bildwechsel nicht.";
        case SetUpFailure::NotShown:
            return "Der Wayland-Compositor zeigt das Stimulusfeld nicht.";
        case SetUpFailure::CompositorLost:
            // The same sentence that display_loss.cpp gives as its reason when the compositor
            // hangs up later, so the operator reads one wording for both.
            return waylandLostText();
    }
    // Reached only by a value that no case names; the caller then gets an empty text.
    return {};
}

}  // namespace bounce
