#pragma once

#include <QWidget>

namespace bounce {

class StimulusEngine;
class THauptformular;
class TOKBottomDlg;
class TProjektionsfenster;

// The program's forms, each created once at start-up in this order and alive until the
// program ends. Handlers reach the other forms only through here, at the time they run, so
// that a form may refer to one created after it.
struct Forms {
    THauptformular* Hauptformular = nullptr;
    TProjektionsfenster* Projektionsfenster = nullptr;
    TOKBottomDlg* OKBottomDlg = nullptr;
    QWidget* Monitoreichen = nullptr;
    QWidget* Form5 = nullptr;
    // The stimulus engine, made as soon as the projection window's fields exist.
    StimulusEngine* engine = nullptr;
};

}  // namespace bounce
