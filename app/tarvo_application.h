#pragma once

#include <QApplication>

namespace bounce {

// The application object: an exception that escapes the handling of any event is shown in
// an error box captioned with the application title, and the program goes on.
class TarvoApplication : public QApplication {
    Q_OBJECT

  public:
    TarvoApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace bounce
