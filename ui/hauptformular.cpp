/*
 * Builds the control panel from its layout and turns its clicks into calls on the engine and the
 * properties dialog. The constructor makes the controls and the timer's driver; attach() must
 * follow before a handler that needs another form or the engine runs. A click that starts or halts
 * a run gathers the choices from dialog and panel, passes them to the engine and puts the returned
 * PanelChange on the buttons and the timer. The timer's enabled state is the panel's record of
 * whether a run is on.
 */
#include "ui/hauptformular.h"

#include <QApplication>
#include <QCloseEvent>
#include <cassert>
#include <vector>

#include "display/qt/frame_timer_driver.h"
#include "engine/start_selections.h"
#include "engine/stimulus_engine.h"
#include "ui/button.h"
#include "ui/calibration_dialog.h"
#include "ui/captions.h"
#include "ui/form_font.h"
#include "ui/form_layout.h"
#include "ui/ok_bottom_dlg.h"
#include "ui/qt_text.h"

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

THauptformular::THauptformular(const BuildProfile& profile, const MillisecondClock& clock,
                               AlertSound& alertSound)
    : QWidget(nullptr, kFixedFrame), DXTimer1(clock, nullptr), alertSound_(alertSound) {
    setObjectName(QStringLiteral("Hauptformular"));
    setWindowTitle(qtText(captions::kPanel));
    setFont(formFont());

    const FormLayout& layout = profile.forms.panel;
    std::vector<std::pair<QWidget*, int>> tabOrder;
    // The layout must name every control placed here, since the pointer from find() is
    // dereferenced at once. The optional controls are made only under their profile switches, so
    // those switches have to agree with the layout.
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
    // The colour dialogs are made in the same branch as the buttons that open them, which is why
    // Button2Click and Button3Click use them without a check.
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
    // The driver refers to DXTimer1, which is declared before timerDriver_ and is therefore
    // destroyed after it. Keep the members in that order.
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

// Defined here because deleting through the unique_ptr needs FrameTimerDriver complete, and the
// header only declares it.
THauptformular::~THauptformular() = default;

void THauptformular::setProjectionWindowActive(bool active) {
    timerDriver_->setOtherWindowActive(active);
}

void THauptformular::attach(TOKBottomDlg& okBottomDlg, TMonitoreichen& monitoreichen,
                            StimulusEngine& engine) {
    // Partners holds references and so cannot be assigned to; emplace() constructs it in place.
    partners_.emplace(Partners{okBottomDlg, monitoreichen, engine});
}

const THauptformular::Partners& THauptformular::partners() const {
    // Fires if a handler ran before start-up attached the panel to the other forms; handlers
    // run only from the event loop, which starts after that.
    assert(partners_.has_value());
    return *partners_;
}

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
    // Read before apply() switches the timer, so that noteRunChange can compare old and new: false
    // before and true after emits runChanged(true). The sound callback is called by the engine
    // inside ToggleRun, ahead of any change to the panel.
    const bool wasRunning = DXTimer1.enabled();
    apply(partners().engine.ToggleRun(choices(), [this] { alertSound_.play(); }));
    noteRunChange(wasRunning);
}

void THauptformular::apply(const PanelChange& change) {
    WechselButton->setEnabled(change.wechselButtonEnabled);
    // The caption is input as well as display: choices() reads it back from the button and gives
    // it to the engine at the next click. Text set here by other code would reach the engine too.
    StartButton->setText(qtText(change.startButtonCaption));
    DXTimer1.setEnabled(change.timerEnabled);
}

void THauptformular::noteRunChange(bool wasRunning) {
    if (wasRunning != DXTimer1.enabled()) {
        emit runChanged(DXTimer1.enabled());
    }
}

void THauptformular::Button4Click() {
    TOKBottomDlg& dialog = partners().OKBottomDlg;
    const bool wasRunning = DXTimer1.enabled();
    // An empty answer leaves the buttons, the timer and the dialog's width alone. After a halt the
    // width becomes 500 with the box checked or 264 without, not the 521 and 260 of
    // CheckBox1Click; where there is no check box the width is not touched.
    if (const std::optional<PanelChange> halted = partners().engine.HaltRun(choices())) {
        apply(*halted);
        noteRunChange(wasRunning);
        if (CheckBox1 != nullptr) {
            dialog.setOuterWidth(CheckBox1->isChecked() ? kHaltWidthChecked : kHaltWidthUnchecked);
        }
    }
    bringToFront(dialog);
    hide();
}

void THauptformular::Button1Click() {
    bringToFront(partners().Monitoreichen);
}

void THauptformular::WechselButtonClick() {
    TOKBottomDlg& dialog = partners().OKBottomDlg;
    const std::pair<RadioGroup, RadioGroup> pairs[] = {
        {RadioGroup::RadioGroup2, RadioGroup::RadioGroup4},
        {RadioGroup::RadioGroup3, RadioGroup::RadioGroup5},
        {RadioGroup::RadioGroup7, RadioGroup::RadioGroup8},
    };
    // All six are read before any is written.
    const OperatorChoices read = dialog.choices();
    // Swaps left and right in each pair: with RadioGroup2 at 1 and RadioGroup4 at 3, they end at 3
    // and 1. Reading from the dialog inside the loop would give the right group the value just
    // written to the left one. A pair is skipped unless both of its groups exist.
    for (const auto& [left, right] : pairs) {
        TRadioGroup* leftGroup = dialog.group(left);
        TRadioGroup* rightGroup = dialog.group(right);
        if (leftGroup != nullptr && rightGroup != nullptr) {
            leftGroup->setItemIndex(read.item(right));
            rightGroup->setItemIndex(read.item(left));
        }
    }
    bringToFront(*this);
}

void THauptformular::CheckBox1Click() {
    partners().OKBottomDlg.setOuterWidth(CheckBox1->isChecked() ? kDialogWidthChecked
                                                                : kDialogWidthUnchecked);
}

// Starts from the dialog's selections and fills in the three values that the panel holds. Without
// a check box the transfer test counts as unchecked, and without colour dialogs the background is
// the initial colour, so the engine gets a complete set in either case.
OperatorChoices THauptformular::choices() const {
    OperatorChoices choices = partners().OKBottomDlg.choices();
    choices.transferTestChecked = CheckBox1 != nullptr && CheckBox1->isChecked();
    choices.backgroundColour =
        ColorDialogHintergrund ? ColorDialogHintergrund->Color : kInitialBackgroundColour;
    choices.startButtonCaption = StartButton->text().toStdString();
    return choices;
}

void THauptformular::closeEvent(QCloseEvent* event) {
    // The main form: closing it by any route ends the program at once. exit(), not quit():
    // quit() first asks every window to close, and the others only hide.
    event->accept();
    QCoreApplication::exit(0);
}

}  // namespace bounce
