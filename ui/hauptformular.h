#pragma once

#include <QCheckBox>
#include <QPushButton>
#include <QWidget>
#include <memory>
#include <optional>

#include "display/frame_timer.h"
#include "engine/operator_controls.h"
#include "profiles/build_profile.h"
#include "ui/alert_sound.h"
#include "ui/colour_dialog.h"
#include "ui/forms.h"

namespace bounce {

class FrameTimerDriver;

// The control panel and main form. It carries the frame timer, and the engine reads the
// operator's choices through it. Closing it ends the program. The colour buttons and the
// Transfer-Test check box exist only in deliverables that have them (null otherwise). Every
// click of the Start button sounds `alertSound`.
class THauptformular : public QWidget, public OperatorControls {
    Q_OBJECT

  public:
    THauptformular(const BuildProfile& profile, Forms& forms, const MillisecondClock& clock,
                   AlertSound& alertSound);
    ~THauptformular() override;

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
    void DXTimer1Timer(int lagCount);
    void Button4Click();
    void Button1Click();
    void WechselButtonClick();
    void CheckBox1Click();

    // What the engine reads and sets.
    int itemIndex(RadioGroup group) const override;
    int trackBarPosition() const override;
    bool transferTestChecked() const override;
    Colour backgroundColour() const override;
    std::string startButtonCaption() const override;
    void setStartButtonCaption(std::string_view caption) override;
    void setWechselButtonEnabled(bool enabled) override;
    void beep() override;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    // A click that started or stopped a run: the projection window counts its timing.
    void noteRunChange(bool wasRunning);

    const BuildProfile& profile_;
    Forms& forms_;
    AlertSound& alertSound_;
    std::unique_ptr<FrameTimerDriver> timerDriver_;
};

}  // namespace bounce
