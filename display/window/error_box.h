#pragma once

#include <QString>

class QWidget;

namespace bounce {

// The box in which the program shows an error that reached it from below, captioned with the
// application's title "Tarvo". It waits for the operator; the program goes on afterwards.
void showErrorBox(QWidget* parent, const QString& message);

}  // namespace bounce
