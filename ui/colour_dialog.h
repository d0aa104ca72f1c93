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

// Keeps Qt's settings, and with them the custom colours of its colour dialog, to this run of
// the program: the colour dialogs then open with no custom colours preset, and nothing the
// operator adds there is written anywhere. Call before the first colour dialog opens.
void keepQtSettingsToThisRun();

}  // namespace bounce
