#pragma once

#include <QCheckBox>
#include <QPushButton>
#include <QWidget>
#include <memory>
#include <optional>

#include "display/frame_timer.h"
#include "engine/operator_choices.h"
#include "engine/panel_change.h"
#include "profiles/build_profile.h"
#include "ui/alert_sound.h"
#include "ui/colour_dialog.h"

namespace bounce {

class FrameTimerDriver;
class StimulusEngine;
class TMonitoreichen;
class TOKBottomDlg;

// The control panel and main form. It carries the frame timer; at each click of "&Start" or
// "&Eigenschaften" it hands the engine the operator's choices as a value and shows what the
// engine answers. Closing it ends the program. The colour buttons and the Transfer-Test check
// box exist only in deliverables that have them (null otherwise). Every click of the Start
// button sounds `alertSound` where the engine asks for it, before the fields change.
class THauptformular : public QWidget {
    Q_OBJECT

  public:
    THauptformular(const BuildProfile& profile, const MillisecondClock& clock,
                   AlertSound& alertSound);
    ~THauptformular() override;

    // The forms and the engine that the handlers reach, all made after the panel. Start-up
    // hands them over once, before the event loop runs.
    void attach(TOKBottomDlg& okBottomDlg, TMonitoreichen& monitoreichen, StimulusEngine& engine);

    // The projection window, where it is a window of its own outside Qt, became or stopped
    // being the active one: the frame timer counts it as one of the program's windows.
    void setProjectionWindowActive(bool active);

    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button4 = nullptr;
    QPushButton* StartButton = nullptr;
    QPushButton* Button8 = nullptr;
    std::optional<TColorDialog> ColorDialogObjekt;
    std::optional<TColorDialog> ColorDialogHintergrund;
    FrameTimer DXTimer1;
    QPushButton* WechselButton = nullptr;
    QCheckBox* CheckBox1 = nullptr;

    void Button8Click();
    void Button2Click();
    void Button3Click();
    void StartButtonClick();
    void Button4Click();
    void Button1Click();
    void WechselButtonClick();
    void CheckBox1Click();

  signals:
    // A click started a run (true) or stopped one (false).
    void runChanged(bool running);

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    struct Partners {
        TOKBottomDlg& OKBottomDlg;
        TMonitoreichen& Monitoreichen;
        StimulusEngine& engine;
    };

    const Partners& partners() const;
    // The operator's choices as the forms show them now.
    OperatorChoices choices() const;
    // Shows what the run control answered, in the order the answer lists it.
    void apply(const PanelChange& change);
    void noteRunChange(bool wasRunning);

    std::optional<Partners> partners_;
    AlertSound& alertSound_;
    std::unique_ptr<FrameTimerDriver> timerDriver_;
};

}  // namespace bounce
