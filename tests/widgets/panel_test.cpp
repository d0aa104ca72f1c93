/*
 * Works the panel as a user would, by mouse clicks and Alt keys on real widgets, and compares
 * captions, visibility, engine state and recorded pictures with expected values. Tests that hold
 * for each deliverable take their rows from the table of expected deliverables; the others name
 * one profile. Time moves only when a test advances the rig's clock and polls the timer. A colour
 * dialog blocks the click that opens it, so its answer has to be arranged before that click.
 */
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QTimer>
#include <QtTest>

#include "expected_deliverables.h"
#include "form_checks.h"
#include "panel_rig.h"
#include "surface_checks.h"

// Lets QTest store this pointer type in a data column and QFETCH take it out again. The macro has
// to stand outside any namespace.
Q_DECLARE_METATYPE(const bounce::testing::ExpectedDeliverable*)

namespace bounce {

using testing::allPixelsAre;
using testing::ExpectedDeliverable;
using testing::PanelRig;

namespace {

// A window's width with its frame: the window manager's frame once it has one, the dialog
// frame of 3 pixels a side before.
int widthWithFrame(const QWidget& window) {
    // Without a frame both geometries are equal and the difference is 0, so a client width of 515
    // counts as 521. With a real frame of 4 pixels a side, a client width of 513 gives the same
    // 521.
    const int frame = window.frameGeometry().width() - window.geometry().width();
    return window.width() + (frame > 0 ? frame : 6);
}

// Each row holds the address of an entry in the table, so the loop variable must stay a reference;
// the address of a copy would dangle by the time the test runs.
void addDeliverables() {
    QTest::addColumn<const ExpectedDeliverable*>("deliverable");
    for (const ExpectedDeliverable& deliverable : testing::kExpectedDeliverables) {
        QTest::newRow(deliverable.name.data()) << &deliverable;
    }
}

// Shows the panel as start-up does; answers whether it became the active window.
bool showActive(PanelRig& rig) {
    // Focus and shortcuts depend on the window being active. The wait gives up after a time limit
    // and answers false, so a caller has to check the result before it goes on.
    rig.panel.show();
    return QTest::qWaitForWindowActive(&rig.panel);
}

// Answers the next modal colour dialog with a colour, or cancels it, as soon as it is open.
void answerColourDialog(const QColor& colour, bool confirm) {
    // Call this before the click that opens the dialog: the click does not return until the dialog
    // closes, and the timer fires inside the dialog's own event loop. The timer lives until it
    // meets a colour dialog, so arrange an answer only when one is sure to open.
    auto* watch = new QTimer;
    watch->setInterval(5);
    QObject::connect(watch, &QTimer::timeout, [watch, colour, confirm] {
        auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
        // No colour dialog is in front yet; the next timeout, 5 milliseconds on, looks again.
        if (dialog == nullptr) {
            return;
        }
        // Stopped first so that one call answers one dialog. The deletion is deferred because the
        // timer is still delivering the signal that runs this lambda.
        watch->stop();
        watch->deleteLater();
        // Set even when the dialog is then cancelled, so that a cancelled choice differs from the
        // colour kept before and would be noticed if it were taken over.
        dialog->setCurrentColor(colour);
        confirm ? dialog->accept() : dialog->reject();
    });
    watch->start();
}

}  // namespace

// A slot ending in _data fills the rows for the slot of the same name, which then runs once for
// each row. Every run builds its own rig, so nothing carries over from one to the next.
class PanelTest : public QObject {
    Q_OBJECT

  private slots:
    void layoutAndTabOrderOfEachDeliverable_data() { addDeliverables(); }
    void layoutAndTabOrderOfEachDeliverable() {
        QFETCH(const ExpectedDeliverable*, deliverable);
        PanelRig rig(*deliverable->profile);
        const testing::ExpectedForm& form = deliverable->panel;
        QCOMPARE(rig.panel.windowTitle(), QStringLiteral("ZEL"));
        QCOMPARE(rig.panel.size(), QSize(form.clientWidth, form.clientHeight));
        QCOMPARE(rig.panel.pos(), QPoint(form.left, form.top));
        // Keyed by object name; the letter after "&" is the one pressed with Alt. A control
        // without an entry is compared with an empty text, so a new button in the expected form
        // needs a caption here too.
        const QMap<QString, QString> captions{
            {"Button1", "&Monitor eichen"},   {"Button2", "&Objektfarbe"},
            {"Button3", "&Hintergrundfarbe"}, {"Button4", "&Eigenschaften"},
            {"StartButton", "&Start"},        {"Button8", "&Programm beenden"},
            {"WechselButton", "&wechseln"},   {"CheckBox1", "&Transfer-Test"}};
        for (const testing::ExpectedControl& control : form.controls) {
            const QString name = QString::fromUtf8(control.name.data(), control.name.size());
            auto* widget = rig.panel.findChild<QAbstractButton*>(name);
            QVERIFY2(widget != nullptr, qPrintable(name));
            QCOMPARE(widget->geometry(), testing::geometryOf(control));
            QCOMPARE(widget->text(), captions.value(name));
        }
        // The loop above finds only missing or wrong controls; comparing the number catches a
        // button that the expected form does not have.
        QCOMPARE(rig.panel.findChildren<QAbstractButton*>().size(),
                 static_cast<qsizetype>(form.controls.size()));
        QCOMPARE(rig.panel.DXTimer1.interval(), 1);
        QVERIFY(rig.panel.DXTimer1.activeOnly());
        QVERIFY(!rig.panel.DXTimer1.enabled());

        // "Monitor eichen" has the focus when the panel first comes up, and Tab goes on from
        // there in the written order.
        QVERIFY(showActive(rig));
        QCOMPARE(QApplication::focusWidget(), rig.panel.Button1);
        QCOMPARE(testing::tabStops(&rig.panel), testing::expectedTabStops(form));
    }

    void fontsAreMsSansSerifOf8PointsAndTheCheckBoxOf12_data() { addDeliverables(); }
    // A point is 1/72 inch, so at 96 pixels per inch 8 points are 10.67 pixels, rounded to 11, and
    // 12 points are exactly 16.
    void fontsAreMsSansSerifOf8PointsAndTheCheckBoxOf12() {
        QFETCH(const ExpectedDeliverable*, deliverable);
        PanelRig rig(*deliverable->profile);
        // Character heights at 96 pixels per inch: 8 points 11 pixels, 12 points 16.
        const QStringList wrong = testing::wrongFonts(rig.panel, 11, {{"CheckBox1", 16}});
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
        // The pointer is null in a deliverable that is not full, so code shared by all
        // deliverables must check it before use.
        QCOMPARE(rig.panel.CheckBox1 != nullptr, deliverable->full);
    }

    // Alt with the letter after "&" clicks the control. Alt+P, "Programm beenden", ends the
    // program and with it this test's event loops: the end-to-end test presses that one.
    void altAndTheMarkedLetterClicksTheControl_data() {
        QTest::addColumn<const ExpectedDeliverable*>("deliverable");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("control");
        const struct {
            Qt::Key key;
            const char* control;
            bool fullOnly;
        } rows[] = {{Qt::Key_M, "Button1", false},     {Qt::Key_O, "Button2", true},
                    {Qt::Key_H, "Button3", true},      {Qt::Key_E, "Button4", false},
                    {Qt::Key_S, "StartButton", false}, {Qt::Key_W, "WechselButton", false},
                    {Qt::Key_T, "CheckBox1", true}};
        for (const ExpectedDeliverable* deliverable :
             {&testing::expectedDeliverable("bounce9"),
              &testing::expectedDeliverable("bouncewide")}) {
            for (const auto& row : rows) {
                // A full deliverable gets seven rows, any other the four that are not marked
                // fullOnly. The test relies on this filter: it looks up the spy of the named
                // control and takes for granted that there is one.
                if (deliverable->full || !row.fullOnly) {
                    QTest::addRow("%s %s", deliverable->name.data(), row.control)
                        << deliverable << int(row.key) << QString::fromLatin1(row.control);
                }
            }
        }
    }
    void altAndTheMarkedLetterClicksTheControl() {
        QFETCH(const ExpectedDeliverable*, deliverable);
        QFETCH(int, key);
        QFETCH(QString, control);
        PanelRig rig(*deliverable->profile);
        QVERIFY(showActive(rig));
        // Every button is watched, not just the expected one, so that a letter which also sets off
        // a second control makes the test fail. Each spy bears its button's name for the lookup
        // below.
        QList<QSignalSpy*> spies;
        for (QAbstractButton* button : rig.panel.findChildren<QAbstractButton*>()) {
            spies << new QSignalSpy(button, &QAbstractButton::clicked);
            spies.back()->setObjectName(button->objectName());
        }
        // These two open a modal colour dialog when clicked. Without an answer arranged now, the
        // test would hang in the dialog's event loop.
        if (control == QStringLiteral("Button2") || control == QStringLiteral("Button3")) {
            answerColourDialog(QColor(1, 2, 3), false);
        }
        QTest::keyClick(&rig.panel, static_cast<Qt::Key>(key), Qt::AltModifier);
        // The button shows itself pressed for a moment before it clicks.
        QSignalSpy* clicked = *std::find_if(spies.begin(), spies.end(), [&](QSignalSpy* spy) {
            return spy->objectName() == control;
        });
        QTRY_COMPARE(clicked->count(), 1);
        for (QSignalSpy* spy : spies) {
            QCOMPARE(spy->count(), spy == clicked ? 1 : 0);
        }
        qDeleteAll(spies);
    }

    void startAndStopSwitchCaptionExchangeAndTimer_data() { addDeliverables(); }
    void startAndStopSwitchCaptionExchangeAndTimer() {
        QFETCH(const ExpectedDeliverable*, deliverable);
        PanelRig rig(*deliverable->profile);
        rig.panel.show();
        QTest::mouseClick(rig.panel.StartButton, Qt::LeftButton);
        QCOMPARE(rig.panel.StartButton->text(), QStringLiteral("&Stopp"));
        QVERIFY(!rig.panel.WechselButton->isEnabled());
        QVERIFY(rig.panel.DXTimer1.enabled());
        // The clock has not been advanced, so these are the places set by the start itself, before
        // any movement.
        QCOMPARE(rig.engine.state().left.x, deliverable->leftStart.x);
        QCOMPARE(rig.engine.state().right.y, deliverable->rightStart.y);
        QTest::mouseClick(rig.panel.StartButton, Qt::LeftButton);
        QCOMPARE(rig.panel.StartButton->text(), QStringLiteral("&Start"));
        QVERIFY(rig.panel.WechselButton->isEnabled());
        QVERIFY(!rig.panel.DXTimer1.enabled());
        // Stopping must leave a wholly black picture as the last one shown, not a frozen frame of
        // the run.
        QVERIFY(allPixelsAre(rig.screen1.shown.back().image, 0));
    }

    // The widths include the frame: while there is none, 264 means a client width of 258, and 500
    // one of 494.
    void eigenschaftenDuringARunHaltsAndSizesTheDialog_data() {
        QTest::addColumn<bool>("transferTest");
        QTest::addColumn<int>("width");
        QTest::newRow("unchecked") << false << 264;
        QTest::newRow("checked") << true << 500;
    }
    void eigenschaftenDuringARunHaltsAndSizesTheDialog() {
        QFETCH(bool, transferTest);
        QFETCH(int, width);
        PanelRig rig(bounce9Profile);
        rig.panel.show();
        rig.panel.CheckBox1->setChecked(transferTest);  // not a click: the width stays
        QTest::mouseClick(rig.panel.StartButton, Qt::LeftButton);
        // Clicked in the middle of a run, this one button has to stop the run, hide the panel, and
        // size and show the dialog.
        QTest::mouseClick(rig.panel.Button4, Qt::LeftButton);
        QCOMPARE(rig.panel.StartButton->text(), QStringLiteral("&Start"));
        QVERIFY(rig.panel.WechselButton->isEnabled());
        QVERIFY(!rig.panel.DXTimer1.enabled());
        QVERIFY(!rig.panel.isVisible());
        QVERIFY(rig.dialog.isVisible());
        QCOMPARE(widthWithFrame(rig.dialog), width);
        QCOMPARE(rig.dialog.height(), 570);

        // Leaving the dialog brings the panel back but does not resume the halted run.
        QTest::mouseClick(rig.dialog.OKBtn, Qt::LeftButton);
        QVERIFY(rig.panel.isVisible());
        QVERIFY(!rig.dialog.isVisible());
        QCOMPARE(rig.panel.StartButton->text(), QStringLiteral("&Start"));
    }

    void eigenschaftenWhileIdleKeepsTheLastWidth() {
        PanelRig rig(bounce15Profile);
        rig.panel.show();
        QTest::mouseClick(rig.panel.Button4, Qt::LeftButton);
        // The width the dialog was built with, here without the frame: opening it while idle must
        // not resize it.
        QCOMPARE(rig.dialog.width(), 256);
        QVERIFY2(rig.screen1.shown.empty(), "nothing is drawn");
        QTest::mouseClick(rig.dialog.CancelBtn, Qt::LeftButton);
        // A real click, unlike setChecked, resizes the dialog at once although it is hidden.
        // Opening it afterwards while idle leaves the 521 as it is.
        QTest::mouseClick(rig.panel.CheckBox1, Qt::LeftButton);
        QCOMPARE(widthWithFrame(rig.dialog), 521);
        QTest::mouseClick(rig.panel.Button4, Qt::LeftButton);
        QCOMPARE(widthWithFrame(rig.dialog), 521);
        QTest::mouseClick(rig.dialog.CancelBtn, Qt::LeftButton);
        QTest::mouseClick(rig.panel.CheckBox1, Qt::LeftButton);
        // Unchecking does not restore the width the dialog began with: 260 less a frame of 6 is
        // 254, not 256.
        QCOMPARE(widthWithFrame(rig.dialog), 260);
    }

    // Halts a run through Button4, the path that resizes the dialog to a height of 570 for
    // bounce9; here it has to keep 256 by 397.
    void bouncewideNeverSizesTheDialog() {
        PanelRig rig(bouncewideProfile);
        rig.panel.show();
        QTest::mouseClick(rig.panel.StartButton, Qt::LeftButton);
        QTest::mouseClick(rig.panel.Button4, Qt::LeftButton);
        QCOMPARE(rig.panel.StartButton->text(), QStringLiteral("&Start"));
        QCOMPARE(rig.dialog.size(), QSize(256, 397));
        QVERIFY(!rig.panel.isVisible());
    }

    void wechselnExchangesEverySideSpecificGroup_data() { addDeliverables(); }
    void wechselnExchangesEverySideSpecificGroup() {
        QFETCH(const ExpectedDeliverable*, deliverable);
        PanelRig rig(*deliverable->profile);
        const bool full = deliverable->full;
        // The groups exchange in pairs, 2 with 4 and 3 with 5. Each pair gets two different
        // indices, since equal ones would look the same with or without an exchange.
        rig.dialog.RadioGroup2->setItemIndex(1);
        rig.dialog.RadioGroup4->setItemIndex(3);
        rig.dialog.RadioGroup3->setItemIndex(6);
        rig.dialog.RadioGroup5->setItemIndex(2);
        if (full) {
            // Only one half of the pair 7 and 8 is set. Group 8 keeps its initial index, which the
            // exchange must bring into group 7 as 3, while the 0 goes to group 8. RadioGroup1
            // belongs to no side and must stay at 2.
            rig.dialog.RadioGroup7->setItemIndex(0);
            rig.dialog.RadioGroup1->setItemIndex(2);
        }
        rig.dialog.TrackBar1->setValue(9);
        rig.panel.show();
        QTest::mouseClick(rig.panel.WechselButton, Qt::LeftButton);
        QCOMPARE(rig.dialog.RadioGroup2->itemIndex(), 3);
        QCOMPARE(rig.dialog.RadioGroup4->itemIndex(), 1);
        QCOMPARE(rig.dialog.RadioGroup3->itemIndex(), 2);
        QCOMPARE(rig.dialog.RadioGroup5->itemIndex(), 6);
        if (full) {
            QCOMPARE(rig.dialog.RadioGroup7->itemIndex(), 3);
            QCOMPARE(rig.dialog.RadioGroup8->itemIndex(), 0);
            QCOMPARE(rig.dialog.RadioGroup1->itemIndex(), 2);
        }
        QCOMPARE(rig.dialog.TrackBar1->value(), 9);
        QVERIFY(!rig.dialog.isVisible());
        // A second exchange undoes the first, so the values set at the beginning must return.
        QTest::mouseClick(rig.panel.WechselButton, Qt::LeftButton);
        QCOMPARE(rig.dialog.RadioGroup2->itemIndex(), 1);
        QCOMPARE(rig.dialog.RadioGroup3->itemIndex(), 6);
        if (full) {
            QCOMPARE(rig.dialog.RadioGroup7->itemIndex(), 0);
        }
    }

    void transferTestPicksTheSecondColumnAtTheNextStart() {
        PanelRig rig(bounce9Profile);
        rig.panel.show();
        // Both indices stay unchanged through the test, so only the check box can account for the
        // different step of the second run.
        rig.dialog.RadioGroup2->setItemIndex(2);
        rig.dialog.RadioGroup3->setItemIndex(3);
        QTest::mouseClick(rig.panel.StartButton, Qt::LeftButton);
        QTest::mouseClick(rig.panel.CheckBox1, Qt::LeftButton);
        // No effect until the next click of the Start button.
        QCOMPARE(rig.engine.state().left.stepX, 1);
        // The first click ends the old run and the second begins a new one, in which the same
        // indices give a step of 0, 1.
        QTest::mouseClick(rig.panel.StartButton, Qt::LeftButton);
        QTest::mouseClick(rig.panel.StartButton, Qt::LeftButton);
        QCOMPARE(rig.engine.state().left.stepX, 0);
        QCOMPARE(rig.engine.state().left.stepY, 1);
    }

    void backgroundColourFillsAtTheNextStartAndCancelKeepsIt() {
        PanelRig rig(bounce9Profile);
        rig.panel.show();
        answerColourDialog(QColor(0, 0, 255), true);
        QTest::mouseClick(rig.panel.Button3, Qt::LeftButton);
        // Color keeps red in the lowest byte, as 0xBBGGRR, so blue is 0xFF0000 here and the red
        // chosen further down is 0x0000FF.
        QCOMPARE(rig.panel.ColorDialogHintergrund->Color, 0xFF0000);
        answerColourDialog(QColor(0, 255, 0), false);
        QTest::mouseClick(rig.panel.Button3, Qt::LeftButton);
        QCOMPARE(rig.panel.ColorDialogHintergrund->Color, 0xFF0000);
        answerColourDialog(QColor(255, 0, 0), true);
        QTest::mouseClick(rig.panel.Button2, Qt::LeftButton);
        QCOMPARE(rig.panel.ColorDialogObjekt->Color, 0x0000FF);

        QTest::mouseClick(rig.panel.StartButton, Qt::LeftButton);
        // Surfaces are compared as 0xRRGGBB, so this 0x0000FF is the blue background and not the
        // red object colour, whose Color has the same digits.
        QVERIFY(allPixelsAre(rig.DXDraw1.surface(), 0x0000FF));
        QVERIFY(allPixelsAre(rig.DXDraw2.surface(), 0x0000FF));
    }

    // The left side at "weißes Fenster" draws nothing over the fill of the start, so its
    // field shows the background colour of that start for the whole run.
    void aBackgroundColourChosenDuringARunShowsOnlyAtTheNextStart() {
        PanelRig rig(bounce9Profile);
        QVERIFY(showActive(rig));
        rig.dialog.RadioGroup2->setItemIndex(7);
        QTest::mouseClick(rig.panel.StartButton, Qt::LeftButton);
        // One millisecond matches the timer's interval of 1, so each poll has a tick due and must
        // answer true. A failed QVERIFY leaves only this lambda, but still marks the test as
        // failed.
        const auto tick = [&rig] {
            rig.clock.advance(1);
            QVERIFY(rig.panel.DXTimer1.poll());
        };
        tick();
        QVERIFY(allPixelsAre(rig.screen1.shown.back().image, 0xFFFFFF));

        answerColourDialog(QColor(0, 0, 255), true);
        QTest::mouseClick(rig.panel.Button3, Qt::LeftButton);
        QCOMPARE(rig.panel.ColorDialogHintergrund->Color, 0xFF0000);
        QCOMPARE(rig.panel.StartButton->text(), QStringLiteral("&Stopp"));
        // The count proves that the two ticks below really showed two new pictures; otherwise the
        // white one checked after them could date from before the choice.
        const std::size_t shownBefore = rig.screen1.shown.size();
        tick();
        tick();
        QCOMPARE(rig.screen1.shown.size(), shownBefore + 2);
        QVERIFY(allPixelsAre(rig.screen1.shown.back().image, 0xFFFFFF));

        QTest::mouseClick(rig.panel.StartButton, Qt::LeftButton);
        QTest::mouseClick(rig.panel.StartButton, Qt::LeftButton);
        // The tick brings a picture of the new run on to the screen; before it, the last one
        // recorded could still be that of the stop.
        tick();
        QVERIFY(allPixelsAre(rig.screen1.shown.back().image, 0x0000FF));  // blue as 0xRRGGBB
    }

    // Unlike Button4, Button1 leaves the panel visible and the timer on. Its click returns while
    // the dialog is still open, so no answer has to be arranged beforehand.
    void monitorEichenShowsTheCalibrationDialogWithoutStoppingARun() {
        PanelRig rig(bouncewideProfile);
        rig.panel.show();
        QTest::mouseClick(rig.panel.StartButton, Qt::LeftButton);
        QTest::mouseClick(rig.panel.Button1, Qt::LeftButton);
        QVERIFY(rig.calibration.isVisible());
        QVERIFY(rig.panel.isVisible());
        QVERIFY(rig.panel.DXTimer1.enabled());
    }
};

}  // namespace bounce

// Supplies a main function that creates the QApplication which widgets need. The include after it
// brings in the moc code, necessary here because the class with Q_OBJECT is defined in a source
// file and not in a header.
QTEST_MAIN(bounce::PanelTest)
#include "panel_test.moc"
