#pragma once

#include <QString>
#include <QWidget>
#include <utility>

#include "display/colour.h"

namespace bounce {

// The standard colour chooser as the panel's colour buttons use it: it holds a colour,
// opens modally preset to it, and takes the chosen one only when the operator confirms.
class TColorDialog {
public:
    TColorDialog(QString objectName, Colour initial)
        : Color(initial), objectName_(std::move(objectName)) {}

    // Returns whether the operator confirmed.
    bool Execute(QWidget* parent);

    Colour Color;

private:
    QString objectName_;
};

}  // namespace bounce
