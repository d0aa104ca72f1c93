#include "ui/hauptformular.h"

#include <QApplication>
#include <QCloseEvent>
#include <cstdio>
#include <vector>

#include "display/window/form_font.h"
#include "display/window/frame_timer_driver.h"
#include "display/window/projection_window.h"
#include "engine/stimulus_engine.h"
#include "ui/button.h"
#include "ui/captions.h"
#include "ui/form_layout.h"
#include "ui/ok_bottom_dlg.h"
#include "ui/qt_text.h"
#include "ui/start_selections.h"

namespace bounce {

namespace {

constexpr Colour kInitialObjectColour = clBlack;
constexpr Colour kInitialBackgroundColour = start_selections::kBackgroundColour;
constexpr int kTimerInterval = 1;

// Widths of the properties dialog, frame included: from the check box, and from
// "Eigenschaften" during a run.
constexpr int kDialogWidthChecked = 521;
constexpr int kDialogWidthUnchecked = 260;
constexpr int kHaltWidthChecked = 500;
constexpr int kHaltWidthUnchecked = 264;

constexpr Qt::WindowFlags kFixedFrame =
    Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

}  // namespace

THauptformular::THauptformular(const BuildProfile& profile, Forms& forms,
                               const MillisecondClock& clock, AlertSound& alertSound)
    : QWidget(nullptr, kFixedFrame),
      DXTimer1(clock, [this](int lagCount) { DXTimer1Timer(lagCount); }),
      profile_(profile),
      forms_(forms),
      alertSound_(alertSound) {
    setObjectName(QStringLiteral("Hauptformular"));
    setWindowTitle(qtText(captions::kPanel));
    setFont(formFont());

    const FormLayout& layout = profile.forms.panel;
    std::vector<std::pair<QWidget*, int>> tabOrder;
    const auto place = [&](QWidget* control, std::string_view name) {
        const ControlLayout* at = layout.find(name);
        placeControl(*control, *at);
        tabOrder.emplace_back(control, at->tabOrder);
    };
    const auto makeButton = [&](std::string_view name, std::string_view caption,
                                void (THauptformular::*handler)()) {
        auto* button = new TButton(qtText(caption), this);
        place(button, name);
        connect(button, &QPushButton::clicked, this, handler);
        return button;
    };

    Button1 = makeButton("Button1", captions::kMonitorEichen, &THauptformular::Button1Click);
    if (profile.switches.hasColourDialogs) {
        Button2 = makeButton("Button2", captions::kObjektfarbe, &THauptformular::Button2Click);
        Button3 = makeButton("Button3", captions::kHintergrundfarbe, &THauptformular::Button3Click);
        ColorDialogObjekt.emplace(QStringLiteral("ColorDialogObjekt"), kInitialObjectColour);
        ColorDialogHintergrund.emplace(QStringLiteral("ColorDialogHintergrund"),
                                       kInitialBackgroundColour);
    }
    Button4 = makeButton("Button4", captions::kEigenschaften, &THauptformular::Button4Click);
    StartButton = makeButton("StartButton", kStartCaption, &THauptformular::StartButtonClick);
    Button8 = makeButton("Button8", captions::kProgrammBeenden, &THauptformular::Button8Click);

    DXTimer1.setInterval(kTimerInterval);
    DXTimer1.setActiveOnly(true);
    timerDriver_ = std::make_unique<FrameTimerDriver>(DXTimer1, this);

    WechselButton =
        makeButton("WechselButton", captions::kWechseln, &THauptformular::WechselButtonClick);
    if (profile.switches.hasTransferTest) {
        CheckBox1 = new QCheckBox(qtText(captions::kTransferTest), this);
        place(CheckBox1, "CheckBox1");
        CheckBox1->setFont(formFont(kCheckBoxFontPixels));
        connect(CheckBox1, &QCheckBox::clicked, this, &THauptformular::CheckBox1Click);
    }

    applyTabOrder(tabOrder);
    placeFixedWindow(*this, layout);
    Button1->setFocus();
}

THauptformular::~THauptformular() = default;

void THauptformular::Button8Click() {
    close();
}

void THauptformular::Button2Click() {
    // The colour chosen here stays the dialog's own, its starting colour the next time it opens;
    // nothing is drawn in it, since the dots show their pictures' own colours.
    ColorDialogObjekt->Execute(this);
}

void THauptformular::Button3Click() {
    ColorDialogHintergrund->Execute(this);
}

void THauptformular::StartButtonClick() {
    const bool wasRunning = DXTimer1.enabled();
    forms_.engine->ToggleRun();
    noteRunChange(wasRunning);
}

void THauptformular::noteRunChange(bool wasRunning) {
    TProjektionsfenster* projection = forms_.Projektionsfenster;
    if (projection == nullptr || wasRunning == DXTimer1.enabled()) {
        return;
    }
    if (!wasRunning) {
        projection->startTimedRun();
        return;
    }
    // The operator's forms stay as they are; whoever started the program, a lab's script
    // say, reads whether the run kept its timing.
    std::fprintf(stderr, "%s\n", projection->endTimedRun().c_str());
    std::fflush(stderr);
}

void THauptformular::DXTimer1Timer(int lagCount) {
    forms_.engine->DXTimer1Timer(lagCount);
}

void THauptformular::Button4Click() {
    if (StartButton->text() == qtText(kStopCaption)) {
        const bool wasRunning = DXTimer1.enabled();
        forms_.engine->HaltRun();
        noteRunChange(wasRunning);
        hide();
        if (CheckBox1 != nullptr) {
            forms_.OKBottomDlg->setOuterWidth(CheckBox1->isChecked() ? kHaltWidthChecked
                                                                     : kHaltWidthUnchecked);
        }
    }
    bringToFront(*forms_.OKBottomDlg);
    hide();
}

void THauptformular::Button1Click() {
    bringToFront(*forms_.Monitoreichen);
}

void THauptformular::WechselButtonClick() {
    TOKBottomDlg& dialog = *forms_.OKBottomDlg;
    const std::pair<RadioGroup, RadioGroup> pairs[] = {
        {RadioGroup::RadioGroup2, RadioGroup::RadioGroup4},
        {RadioGroup::RadioGroup3, RadioGroup::RadioGroup5},
        {RadioGroup::RadioGroup7, RadioGroup::RadioGroup8},
    };
    // All six are read before any is written.
    std::vector<std::pair<int, int>> read;
    for (const auto& [left, right] : pairs) {
        read.emplace_back(dialog.itemIndex(left), dialog.itemIndex(right));
    }
    for (std::size_t i = 0; i < std::size(pairs); ++i) {
        TRadioGroup* left = dialog.group(pairs[i].first);
        TRadioGroup* right = dialog.group(pairs[i].second);
        if (left != nullptr && right != nullptr) {
            left->setItemIndex(read[i].second);
            right->setItemIndex(read[i].first);
        }
    }
    bringToFront(*this);
}

void THauptformular::CheckBox1Click() {
    forms_.OKBottomDlg->setOuterWidth(CheckBox1->isChecked() ? kDialogWidthChecked
                                                             : kDialogWidthUnchecked);
}

int THauptformular::itemIndex(RadioGroup group) const {
    return forms_.OKBottomDlg->itemIndex(group);
}

int THauptformular::trackBarPosition() const {
    return forms_.OKBottomDlg->TrackBar1->value();
}

bool THauptformular::transferTestChecked() const {
    return CheckBox1 != nullptr && CheckBox1->isChecked();
}

Colour THauptformular::backgroundColour() const {
    return ColorDialogHintergrund ? ColorDialogHintergrund->Color : kInitialBackgroundColour;
}

std::string THauptformular::startButtonCaption() const {
    return StartButton->text().toStdString();
}

void THauptformular::setStartButtonCaption(std::string_view caption) {
    StartButton->setText(qtText(caption));
}

void THauptformular::setWechselButtonEnabled(bool enabled) {
    WechselButton->setEnabled(enabled);
}

void THauptformular::beep() {
    alertSound_.play();
}

void THauptformular::closeEvent(QCloseEvent* event) {
    // The main form: closing it by any route ends the program at once. exit(), not quit():
    // quit() first asks every window to close, and the others only hide.
    event->accept();
    QCoreApplication::exit(0);
}

}  // namespace bounce
