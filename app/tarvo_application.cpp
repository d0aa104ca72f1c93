#include "app/tarvo_application.h"

#include <exception>

#include "app/error_box.h"
#include "ui/captions.h"
#include "ui/qt_text.h"

namespace bounce {

TarvoApplication::TarvoApplication(int& argc, char** argv) : QApplication(argc, argv) {
    // The title names the program in the task bar and captions its error boxes. It is not a
    // display name, which Qt would append to every window title.
    setApplicationName(qtText(captions::kApplicationTitle));
    // The forms were laid out for the classic desktop look, whose group boxes draw their
    // caption on the frame line and leave their items the room they were laid out with.
    setStyle(QStringLiteral("Windows"));
}

bool TarvoApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        showErrorBox(nullptr, QString::fromLocal8Bit(error.what()));
    } catch (...) {
        showErrorBox(nullptr, QStringLiteral("Unbekannter Fehler"));
    }
    return false;
}

}  // namespace bounce
