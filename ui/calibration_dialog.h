#pragma once

#include <QDialog>
#include <string_view>

#include "display/calibration.h"

class QPushButton;

namespace bounce {

// The monitor calibration dialog: lights both stimulus fields white while it is shown, moves
// them together one pixel per click of an arrow button, and blanks them with "OK". Modeless;
// closing it through its frame only hides it and leaves the fields as they are.
class TMonitoreichen : public QDialog {
    Q_OBJECT

  public:
    explicit TMonitoreichen(StimulusFields fields, QWidget* parent = nullptr);

    QPushButton* BitBtn4;
    QPushButton* BitBtn5;
    QPushButton* BitBtn8;
    QPushButton* Button1;
    QPushButton* BitBtn7;

    void FormShow();
    void BitBtn4Click();
    void BitBtn5Click();
    void BitBtn8Click();
    void BitBtn7Click();
    void Button1Click();

  public slots:
    // The form has no cancel button: Escape does nothing.
    void reject() override;

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    QPushButton* makeButton(const char* name, std::string_view caption, QRect place);

    StimulusFields fields_;
    bool shownBefore_ = false;
};

}  // namespace bounce
