#include "ui/calibration_dialog.h"

#include <QCloseEvent>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

#include "ui/captions.h"
#include "ui/form_font.h"
#include "ui/form_scale.h"
#include "ui/operator_screen.h"
#include "ui/qt_text.h"

namespace bounce {

namespace {

// The form is 159 x 191 pixels with a sizeable frame of 4 pixels and a title bar of 19; on
// this desktop the window manager draws its own frame, so the client area is what is kept.
constexpr QSize kClientSize(151, 164);

}  // namespace

TMonitoreichen::TMonitoreichen(StimulusFields fields, QWidget* parent)
    : QDialog(parent),
      BitBtn4(makeButton("BitBtn4", captions::kCalibrationLeft, QRect(16, 40, 25, 25))),
      BitBtn5(makeButton("BitBtn5", captions::kCalibrationDown, QRect(64, 64, 25, 25))),
      BitBtn8(makeButton("BitBtn8", captions::kCalibrationUp, QRect(64, 24, 25, 25))),
      Button1(makeButton("Button1", captions::kCalibrationOk, QRect(16, 112, 121, 33))),
      BitBtn7(makeButton("BitBtn7", captions::kCalibrationRight, QRect(112, 40, 25, 25))),
      fields_(fields) {
    setObjectName(QStringLiteral("Monitoreichen"));
    setWindowTitle(qtText(captions::kCalibrationDialog));
    setFont(formFont());
    setModal(false);
    resize(scaled(kClientSize.width()), scaled(kClientSize.height()));

    setTabOrder(BitBtn4, BitBtn5);
    setTabOrder(BitBtn5, BitBtn8);
    setTabOrder(BitBtn8, Button1);
    setTabOrder(Button1, BitBtn7);

    connect(BitBtn4, &QPushButton::clicked, this, &TMonitoreichen::BitBtn4Click);
    connect(BitBtn5, &QPushButton::clicked, this, &TMonitoreichen::BitBtn5Click);
    connect(BitBtn8, &QPushButton::clicked, this, &TMonitoreichen::BitBtn8Click);
    connect(BitBtn7, &QPushButton::clicked, this, &TMonitoreichen::BitBtn7Click);
    connect(Button1, &QPushButton::clicked, this, &TMonitoreichen::Button1Click);
}

QPushButton* TMonitoreichen::makeButton(const char* name, std::string_view caption, QRect place) {
    auto* button = new QPushButton(qtText(caption), this);
    button->setObjectName(QString::fromUtf8(name));
    button->setGeometry(scaled(place));
    // No button is the dialog's default: Enter clicks only the button that has the focus.
    button->setDefault(false);
    return button;
}

void TMonitoreichen::FormShow() {
    lightFields(fields_);
}

void TMonitoreichen::BitBtn4Click() {
    moveFields(fields_, CalibrationStep::Left);
}

void TMonitoreichen::BitBtn5Click() {
    moveFields(fields_, CalibrationStep::Down);
}

void TMonitoreichen::BitBtn8Click() {
    moveFields(fields_, CalibrationStep::Up);
}

void TMonitoreichen::BitBtn7Click() {
    moveFields(fields_, CalibrationStep::Right);
}

void TMonitoreichen::Button1Click() {
    blankFields(fields_);
    hide();
}

void TMonitoreichen::reject() {}

void TMonitoreichen::showEvent(QShowEvent* event) {
    // A window that comes back from being minimised is shown again by the window system;
    // only a showing by the program counts.
    if (!event->spontaneous()) {
        if (!shownBefore_) {
            shownBefore_ = true;
            QRect place = frameGeometry();
            // On the operator's monitor, where the panel is, not on the subject's.
            QScreen* screen = operatorScreen();
            setScreen(screen);
            place.moveCenter(screen->availableGeometry().center());
            move(place.topLeft());
        }
        FormShow();
    }
    QDialog::showEvent(event);
}

void TMonitoreichen::closeEvent(QCloseEvent* event) {
    event->ignore();
    hide();
}

}  // namespace bounce
