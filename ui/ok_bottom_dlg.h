#pragma once

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

#include "engine/operator_choices.h"
#include "profiles/build_profile.h"
#include "ui/radio_group.h"

namespace bounce {

class THauptformular;

// The properties dialog: its selections are the program's settings, read at every click of
// the Start button. Modeless; left with "ok" or "Abbrechen", which both show the panel again
// and undo nothing. The full builds' groups RadioGroup1, RadioGroup7 and RadioGroup8 are null
// in the reduced build.
class TOKBottomDlg : public QDialog {
    Q_OBJECT

  public:
    // `panel` is shown again when the dialog is left.
    TOKBottomDlg(const BuildProfile& profile, THauptformular& panel);

    // The selections and the speed as they stand, in the choices a Start reads; the panel's
    // own choices are left as they start.
    OperatorChoices choices() const;
    // The group, or nullptr where this deliverable has no such group.
    TRadioGroup* group(RadioGroup group) const;

    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    TRadioGroup* RadioGroup1 = nullptr;
    TRadioGroup* RadioGroup2 = nullptr;
    TRadioGroup* RadioGroup3 = nullptr;
    TRadioGroup* RadioGroup4 = nullptr;
    TRadioGroup* RadioGroup5 = nullptr;
    TRadioGroup* RadioGroup7 = nullptr;
    TRadioGroup* RadioGroup8 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QSlider* TrackBar1 = nullptr;
    QLabel* Label1 = nullptr;

    void OKBtnClick();
    void CancelBtnClick();

    // The panel sets the window's width with its frame included. The window manager's frame
    // is known only once it has framed the window, so the width is applied again then.
    void setOuterWidth(int width);

  protected:
    bool event(QEvent* event) override;
    // Esc clicks "Abbrechen".
    void reject() override;
    // Closing through the frame leaves as "Abbrechen" does, panel shown again: a hidden panel
    // has no task-bar entry here through which the program could still be ended.
    void closeEvent(QCloseEvent* event) override;

  private:
    void leave();
    void applyOuterWidth();

    THauptformular& panel_;
    int outerWidth_ = 0;
};

}  // namespace bounce
