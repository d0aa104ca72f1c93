#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QTimer>
#include <QtTest>

#include "panel_rig.h"
#include "surface_checks.h"
#include "profiles/bounce15.h"
#include "profiles/bounce3.h"
#include "profiles/bounce9.h"
#include "profiles/bouncewide.h"

Q_DECLARE_METATYPE(const bounce::BuildProfile*)

namespace bounce {

using testing::PanelRig;
using testing::allPixelsAre;

namespace {

// A window's width with its frame: the window manager's frame once it has one, the designed
// dialog frame of 3 pixels a side before.
int widthWithFrame(const QWidget& window) {
    const int frame = window.frameGeometry().width() - window.geometry().width();
    return window.width() + (frame > 0 ? frame : 6);
}

void addProfiles() {
    QTest::addColumn<const BuildProfile*>("profile");
    for (const BuildProfile* profile :
         {&bounce9Profile, &bounce15Profile, &bounce3Profile, &bouncewideProfile}) {
        QTest::newRow(profile->name.data()) << profile;
    }
}

// The widgets in the order Tab visits them, among those given.
QList<QWidget*> focusOrder(QWidget* first, const QList<QWidget*>& among) {
    QList<QWidget*> order{first};
    for (QWidget* w = first->nextInFocusChain(); w != first; w = w->nextInFocusChain()) {
        if (among.contains(w)) {
            order << w;
        }
    }
    return order;
}

// Answers the next modal colour dialog with a colour, or cancels it.
void answerColourDialog(const QColor& colour, bool confirm) {
    QTimer::singleShot(0, [colour, confirm] {
        auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog != nullptr);
        dialog->setCurrentColor(colour);
        confirm ? dialog->accept() : dialog->reject();
    });
}

}  // namespace

class PanelTest : public QObject {
    Q_OBJECT

private slots:
    void layoutIsAsDesigned_data() { addProfiles(); }
    void layoutIsAsDesigned() {
        QFETCH(const BuildProfile*, profile);
        PanelRig rig(*profile);
        QCOMPARE(rig.panel.windowTitle(), QStringLiteral("ZEL"));
        QCOMPARE(rig.panel.size(), QSize(profile->panel.clientWidth, profile->panel.clientHeight));
        QCOMPARE(rig.panel.pos(), QPoint(profile->panel.left, profile->panel.top));
        const QMap<QString, QString> captions{
            {"Button1", "&Monitor eichen"}, {"Button2", "&Objektfarbe"},
            {"Button3", "&Hintergrundfarbe"}, {"Button4", "&Eigenschaften"},
            {"StartButton", "&Start"}, {"Button8", "&Programm beenden"},
            {"WechselButton", "&wechseln"}, {"CheckBox1", "&Transfer-Test"}};
        QList<QWidget*> ordered(static_cast<qsizetype>(profile->panel.controls.size()));
        for (const ControlLayout& control : profile->panel.controls) {
            const QString name = QString::fromUtf8(control.name.data(), control.name.size());
            auto* widget = rig.panel.findChild<QAbstractButton*>(name);
            QVERIFY2(widget != nullptr, qPrintable(name));
            QCOMPARE(widget->geometry(), QRect(control.left, control.top, control.width, control.height));
            QCOMPARE(widget->text(), captions.value(name));
            ordered[control.tabOrder] = widget;
        }
        QCOMPARE(rig.panel.findChildren<QAbstractButton*>().size(),
                 static_cast<qsizetype>(profile->panel.controls.size()));
        QCOMPARE(focusOrder(ordered.first(), ordered), ordered);
        QCOMPARE(rig.panel.Button2 != nullptr, profile->hasColourDialogs);
        QCOMPARE(rig.panel.CheckBox1 != nullptr, profile->hasTransferTest);
        QCOMPARE(rig.panel.DXTimer1.interval(), 1);
        QVERIFY(rig.panel.DXTimer1.activeOnly());
        QVERIFY(!rig.panel.DXTimer1.enabled());
    }

    void startAndStopSwitchCaptionExchangeAndTimer_data() { addProfiles(); }
    void startAndStopSwitchCaptionExchangeAndTimer() {
        QFETCH(const BuildProfile*, profile);
        PanelRig rig(*profile);
        rig.panel.show();
        QTest::mouseClick(rig.panel.StartButton, Qt::LeftButton);
        QCOMPARE(rig.panel.StartButton->text(), QStringLiteral("&Stopp"));
        QVERIFY(!rig.panel.WechselButton->isEnabled());
        QVERIFY(rig.panel.DXTimer1.enabled());
        QCOMPARE(rig.engine.state().left.x, profile->leftStart.x);
        QTest::mouseClick(rig.panel.StartButton, Qt::LeftButton);
        QCOMPARE(rig.panel.StartButton->text(), QStringLiteral("&Start"));
        QVERIFY(rig.panel.WechselButton->isEnabled());
        QVERIFY(!rig.panel.DXTimer1.enabled());
        QVERIFY(allPixelsAre(rig.screen1.shown.back().image, 0));
    }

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
        QTest::mouseClick(rig.panel.Button4, Qt::LeftButton);
        QCOMPARE(rig.panel.StartButton->text(), QStringLiteral("&Start"));
        QVERIFY(rig.panel.WechselButton->isEnabled());
        QVERIFY(!rig.panel.DXTimer1.enabled());
        QVERIFY(!rig.panel.isVisible());
        QVERIFY(rig.dialog.isVisible());
        QCOMPARE(widthWithFrame(rig.dialog), width);
        QCOMPARE(rig.dialog.height(), 570);

        QTest::mouseClick(rig.dialog.OKBtn, Qt::LeftButton);
        QVERIFY(rig.panel.isVisible());
        QVERIFY(!rig.dialog.isVisible());
        QCOMPARE(rig.panel.StartButton->text(), QStringLiteral("&Start"));
    }

    void eigenschaftenWhileIdleKeepsTheLastWidth() {
        PanelRig rig(bounce15Profile);
        rig.panel.show();
        QTest::mouseClick(rig.panel.Button4, Qt::LeftButton);
        QCOMPARE(rig.dialog.width(), 256);
        QVERIFY2(rig.screen1.shown.empty(), "nothing is drawn");
        QTest::mouseClick(rig.dialog.CancelBtn, Qt::LeftButton);
        QTest::mouseClick(rig.panel.CheckBox1, Qt::LeftButton);
        QCOMPARE(widthWithFrame(rig.dialog), 521);
        QTest::mouseClick(rig.panel.Button4, Qt::LeftButton);
        QCOMPARE(widthWithFrame(rig.dialog), 521);
        QTest::mouseClick(rig.dialog.CancelBtn, Qt::LeftButton);
        QTest::mouseClick(rig.panel.CheckBox1, Qt::LeftButton);
        QCOMPARE(widthWithFrame(rig.dialog), 260);
    }

    void bouncewideNeverSizesTheDialog() {
        PanelRig rig(bouncewideProfile);
        rig.panel.show();
        QTest::mouseClick(rig.panel.StartButton, Qt::LeftButton);
        QTest::mouseClick(rig.panel.Button4, Qt::LeftButton);
        QCOMPARE(rig.panel.StartButton->text(), QStringLiteral("&Start"));
        QCOMPARE(rig.dialog.size(), QSize(256, 397));
        QVERIFY(!rig.panel.isVisible());
    }

    void wechselnExchangesEverySideSpecificGroup_data() { addProfiles(); }
    void wechselnExchangesEverySideSpecificGroup() {
        QFETCH(const BuildProfile*, profile);
        PanelRig rig(*profile);
        const bool full = profile->directionSet == DirectionSet::Full;
        rig.dialog.RadioGroup2->setItemIndex(1);
        rig.dialog.RadioGroup4->setItemIndex(3);
        rig.dialog.RadioGroup3->setItemIndex(6);
        rig.dialog.RadioGroup5->setItemIndex(2);
        if (full) {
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
        rig.dialog.RadioGroup2->setItemIndex(2);
        rig.dialog.RadioGroup3->setItemIndex(3);
        QTest::mouseClick(rig.panel.StartButton, Qt::LeftButton);
        QTest::mouseClick(rig.panel.CheckBox1, Qt::LeftButton);
        // No effect until the next click of the Start button.
        QCOMPARE(rig.engine.state().left.stepX, 1);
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
        QCOMPARE(rig.panel.ColorDialogHintergrund->Color, 0xFF0000);
        answerColourDialog(QColor(0, 255, 0), false);
        QTest::mouseClick(rig.panel.Button3, Qt::LeftButton);
        QCOMPARE(rig.panel.ColorDialogHintergrund->Color, 0xFF0000);
        answerColourDialog(QColor(255, 0, 0), true);
        QTest::mouseClick(rig.panel.Button2, Qt::LeftButton);
        QCOMPARE(rig.panel.ColorDialogObjekt->Color, 0x0000FF);

        QTest::mouseClick(rig.panel.StartButton, Qt::LeftButton);
        QVERIFY(allPixelsAre(rig.DXDraw1.surface(), 0x0000FF));
        QVERIFY(allPixelsAre(rig.DXDraw2.surface(), 0x0000FF));
    }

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

QTEST_MAIN(bounce::PanelTest)
#include "panel_test.moc"
