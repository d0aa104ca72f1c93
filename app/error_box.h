#pragma once

#include <QString>

class QWidget;

namespace bounce {

// The box in which the program shows an error that reached it from below, captioned with the
// product's name (profiles/product_name.h). It waits for the operator; the program goes on
// afterwards.
// The text also goes to standard error as one line, "<program>: <text>", so that it is there
// for whoever looks later, and where the box cannot be seen.
void showErrorBox(QWidget* parent, const QString& message);

}  // namespace bounce
