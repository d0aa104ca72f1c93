/*
 * Builds the dialog of radio groups and a speed slider, and reads them into an OperatorChoices on
 * request. The controls themselves are the only store of the selections, so there is no separate
 * copy to commit or restore. Both buttons, Esc and the frame's close box end in leave(), which
 * shows the panel and then hides the dialog. A width set by the panel is remembered and applied
 * again whenever the window is shown or moved.
 */
#include "ui/ok_bottom_dlg.h"

#include <QCloseEvent>
#include <utility>
#include <vector>

#include "engine/option_tables.h"
#include "engine/start_selections.h"
#include "ui/captions.h"
#include "ui/form_font.h"
#include "ui/form_layout.h"
#include "ui/hauptformular.h"
#include "ui/qt_text.h"

namespace bounce {

namespace {

constexpr int kSpeedMinimum = start_selections::kSpeedMinimum;
constexpr int kSpeedMaximum = start_selections::kSpeedMaximum;
constexpr int kSpeedInitial = start_selections::kSpeed;
constexpr int kSpeedPageStep = 2;
// Counted from the corner of GroupBox1, not of the dialog, because the slider is that box's child.
// Its own tab order is not used; the slider takes over the box's entry.
constexpr ControlLayout kTrackBar1{"TrackBar1", 32, 32, 177, 17, 0};
constexpr int kInitialDotSize = start_selections::kDotSize;

constexpr Qt::WindowFlags kDialogFrame =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

}  // namespace

TOKBottomDlg::TOKBottomDlg(const BuildProfile& profile, THauptformular& panel)
    : QDialog(nullptr, kDialogFrame), panel_(panel) {
    setObjectName(QStringLiteral("OKBottomDlg"));
    setWindowTitle(qtText(captions::kDialog));
    setFont(formFont());
    setModal(false);

    const FormLayout& layout = profile.forms.dialog;
    const bool full = profile.switches.directionSet == DirectionSet::Full;
    const QStringList directions =
        full ? qtTexts(itemCaptions(kDirections)) : qtTexts(itemCaptions(kReducedDirections));
    // Groups 3 and 5 offer the full list of directions whatever the profile's direction set is;
    // only groups 2 and 4 follow it.
    const QStringList transferDirections = qtTexts(itemCaptions(kDirections));
    std::vector<std::pair<QWidget*, int>> tabOrder;

    // Every control this deliverable's layout names, at its place.
    const auto place = [&](QWidget* control, std::string_view name) {
        const ControlLayout* at = layout.find(name);
        placeControl(*control, *at);
        // A negative tab order keeps a control out of the focus chain.
        if (at->tabOrder >= 0) {
            tabOrder.emplace_back(control, at->tabOrder);
        }
    };
    // The layout decides which groups exist. One it does not name stays null, so code that uses a
    // group has to check the pointer first, as choices() and the panel's WechselButtonClick do.
    // Controls placed directly have no such way out and must be in the layout.
    const auto makeGroup = [&](std::string_view name, std::string_view caption,
                               const QStringList& items, int initial) -> TRadioGroup* {
        if (layout.find(name) == nullptr) {
            return nullptr;
        }
        auto* group = new TRadioGroup(qtText(caption), items, initial, this);
        place(group, name);
        return group;
    };

    OKBtn = new QPushButton(qtText(captions::kOk), this);
    place(OKBtn, "OKBtn");
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton(qtText(captions::kAbbrechen), this);
    place(CancelBtn, "CancelBtn");

    RadioGroup2 = makeGroup("RadioGroup2", captions::kRichtungLinks, directions, 0);
    RadioGroup1 = makeGroup("RadioGroup1", captions::kBewegungsreiz,
                            qtTexts(itemCaptions(kStimulusKinds)), 0);

    GroupBox1 = new QGroupBox(qtText(captions::kGeschwindigkeit), this);
    place(GroupBox1, "GroupBox1");
    TrackBar1 = new QSlider(Qt::Horizontal, GroupBox1);
    placeControl(*TrackBar1, kTrackBar1);
    TrackBar1->setRange(kSpeedMinimum, kSpeedMaximum);
    TrackBar1->setValue(kSpeedInitial);
    TrackBar1->setSingleStep(1);
    TrackBar1->setPageStep(kSpeedPageStep);
    TrackBar1->setTickPosition(QSlider::TicksBelow);
    TrackBar1->setTickInterval(1);
    // Lets the slider take the focus by Tab as well as by click, which its place in the tab order
    // depends on.
    TrackBar1->setFocusPolicy(Qt::StrongFocus);
    // The track bar takes the group box's place in the tab order.
    for (auto& entry : tabOrder) {
        if (entry.first == GroupBox1) {
            entry.first = TrackBar1;
        }
    }

    RadioGroup4 = makeGroup("RadioGroup4", captions::kRichtungRechts, directions, 0);
    RadioGroup3 = makeGroup("RadioGroup3", captions::kRichtungLinks, transferDirections, 0);
    RadioGroup5 = makeGroup("RadioGroup5", captions::kRichtungRechts, transferDirections, 0);

    Label1 = new QLabel(qtText(captions::kTransferTestHeading), this);
    place(Label1, "Label1");
    Label1->setFont(formFont(kHeadingFontPixels));

    RadioGroup7 = makeGroup("RadioGroup7", captions::kPunktgroesseLinks,
                            qtTexts(itemCaptions(kDotSizes)), kInitialDotSize);
    RadioGroup8 = makeGroup("RadioGroup8", captions::kPunktgroesseRechts,
                            qtTexts(itemCaptions(kDotSizes)), kInitialDotSize);

    applyTabOrder(tabOrder);
    connect(OKBtn, &QPushButton::clicked, this, &TOKBottomDlg::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &TOKBottomDlg::CancelBtnClick);

    placeFixedWindow(*this, layout);
    OKBtn->setFocus();
}

TRadioGroup* TOKBottomDlg::group(RadioGroup group) const {
    // Without a default case a compiler can warn when a new enumerator has no pointer here. The
    // result may be null for a listed group too.
    switch (group) {
        case RadioGroup::RadioGroup1:
            return RadioGroup1;
        case RadioGroup::RadioGroup2:
            return RadioGroup2;
        case RadioGroup::RadioGroup3:
            return RadioGroup3;
        case RadioGroup::RadioGroup4:
            return RadioGroup4;
        case RadioGroup::RadioGroup5:
            return RadioGroup5;
        case RadioGroup::RadioGroup7:
            return RadioGroup7;
        case RadioGroup::RadioGroup8:
            return RadioGroup8;
    }
    return nullptr;
}

OperatorChoices TOKBottomDlg::choices() const {
    OperatorChoices choices;
    for (const RadioGroup which :
         {RadioGroup::RadioGroup1, RadioGroup::RadioGroup2, RadioGroup::RadioGroup3,
          RadioGroup::RadioGroup4, RadioGroup::RadioGroup5, RadioGroup::RadioGroup7,
          RadioGroup::RadioGroup8}) {
        // A group that does not exist leaves its item at the value OperatorChoices starts with; an
        // existing group with nothing selected gives -1.
        if (const TRadioGroup* radioGroup = group(which)) {
            choices.item(which) = radioGroup->itemIndex();
        }
    }
    choices.trackBarPosition = TrackBar1->value();
    return choices;
}

void TOKBottomDlg::OKBtnClick() {
    leave();
}

void TOKBottomDlg::CancelBtnClick() {
    leave();
}

void TOKBottomDlg::leave() {
    // Nothing is read, kept or undone: the selections stand as the operator left them.
    bringToFront(panel_);
    hide();
}

void TOKBottomDlg::setOuterWidth(int width) {
    outerWidth_ = width;
    applyOuterWidth();
}

void TOKBottomDlg::applyOuterWidth() {
    // Zero means that no width has been set yet, and the window keeps the size its layout gave it.
    if (outerWidth_ > 0) {
        setFrameWidth(*this, outerWidth_);
    }
}

bool TOKBottomDlg::event(QEvent* event) {
    // The base class goes first, so the width is applied after Qt's own handling of the event.
    // Resize is left out of the test below, so the resizing done here does not set itself off
    // again.
    const bool handled = QDialog::event(event);
    if (event->type() == QEvent::Show || event->type() == QEvent::Move) {
        applyOuterWidth();
    }
    return handled;
}

// QDialog::reject() is not called, so Esc emits neither rejected() nor finished() and sets no
// result.
void TOKBottomDlg::reject() {
    CancelBtnClick();
}

void TOKBottomDlg::closeEvent(QCloseEvent* event) {
    // Ignoring the event stops Qt from closing the window itself; leave() hides it instead, and it
    // can be shown again with its selections intact.
    event->ignore();
    leave();
}

}  // namespace bounce
