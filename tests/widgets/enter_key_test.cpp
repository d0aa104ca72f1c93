// Enter on the panel clicks the push button that has the focus, as Space does and as on the
// desktop the forms come from; in the properties dialog Enter stays with its default button.
#include <QtTest>

#include "panel_rig.h"
#include "profiles/bounce9.h"

namespace bounce {

using testing::PanelRig;

// On the panel a click is recognised by its effect: the caption of StartButton changes between
// "&Start" and "&Stopp", and the alert sound counts its requests. In the dialog the clicked
// signals are counted. Every test has a fresh rig, so the caption begins at "&Start".
class EnterKeyTest : public QObject {
    Q_OBJECT

  private slots:
    void enterClicksTheFocusedPanelButton_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::newRow("Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers();
        // The keypad's Enter arrives with KeypadModifier set. The panel has to accept that
        // modifier while refusing Control, which enterWithAModifierClicksNothing checks.
        QTest::newRow("keypad Enter")
            << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier);
        QTest::newRow("Space") << int(Qt::Key_Space) << Qt::KeyboardModifiers();
    }
    void enterClicksTheFocusedPanelButton() {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        PanelRig rig(bounce9Profile);
        rig.panel.show();
        // Being exposed is enough here, because the keys are sent straight to the button.
        QVERIFY(QTest::qWaitForWindowExposed(&rig.panel));

        rig.panel.StartButton->setFocus();
        QTest::keyClick(rig.panel.StartButton, Qt::Key(key), modifiers);
        QCOMPARE(rig.panel.StartButton->text(), QStringLiteral("&Stopp"));
        QCOMPARE(rig.alertSound.requests, 1);
        // The second click stops the run again, which shows that the key works in both states.
        QTest::keyClick(rig.panel.StartButton, Qt::Key(key), modifiers);
        QCOMPARE(rig.panel.StartButton->text(), QStringLiteral("&Start"));

        // Comes last because opening the dialog hides the panel.
        rig.panel.Button4->setFocus();
        QTest::keyClick(rig.panel.Button4, Qt::Key(key), modifiers);
        QVERIFY(rig.dialog.isVisible());
        QVERIFY(!rig.panel.isVisible());
    }

    // A held key clicks once, as a held Space does: Start must not start and stop by itself.
    void aHeldEnterClicksOnce() {
        PanelRig rig(bounce9Profile);
        rig.panel.show();
        rig.panel.StartButton->setFocus();
        QTest::keyPress(rig.panel.StartButton, Qt::Key_Return);
        for (int i = 0; i < 3; ++i) {
            // The final true marks the event as auto-repeat, which is how a held key differs from
            // one pressed again.
            QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
            QCoreApplication::sendEvent(rig.panel.StartButton, &repeat);
        }
        QTest::keyRelease(rig.panel.StartButton, Qt::Key_Return);
        QCOMPARE(rig.panel.StartButton->text(), QStringLiteral("&Stopp"));
        // The caption alone cannot tell one click from three, since both end at "&Stopp"; the
        // number of sound requests is checked for that reason.
        QCOMPARE(rig.alertSound.requests, 1);
    }

    // With a modifier it is another key: Ctrl+Enter clicks nothing.
    void enterWithAModifierClicksNothing() {
        PanelRig rig(bounce9Profile);
        rig.panel.show();
        rig.panel.StartButton->setFocus();
        QTest::keyClick(rig.panel.StartButton, Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(rig.panel.StartButton->text(), QStringLiteral("&Start"));
    }

    void enterInTheDialogClicksTheDefaultButtonOrTheFocusedOne_data() {
        QTest::addColumn<QString>("focus");
        QTest::newRow("ok") << "OKBtn";
        QTest::newRow("Abbrechen") << "CancelBtn";
        QTest::newRow("a radio group") << "RadioGroup4";
        QTest::newRow("the track bar") << "TrackBar1";
    }
    void enterInTheDialogClicksTheDefaultButtonOrTheFocusedOne() {
        QFETCH(QString, focus);
        PanelRig rig(bounce9Profile);
        rig.panel.show();
        QTest::mouseClick(rig.panel.Button4, Qt::LeftButton);
        QVERIFY(rig.dialog.isVisible());
        QVERIFY(rig.dialog.OKBtn->isDefault());

        int okClicks = 0;
        int cancelClicks = 0;
        // The counters are captured by reference, which suffices because the key is sent and
        // handled within this function.
        connect(rig.dialog.OKBtn, &QPushButton::clicked, this, [&] { ++okClicks; });
        connect(rig.dialog.CancelBtn, &QPushButton::clicked, this, [&] { ++cancelClicks; });
        QWidget* target = rig.dialog.findChild<QWidget*>(focus);
        QVERIFY(target != nullptr);
        if (auto* group = qobject_cast<TRadioGroup*>(target)) {
            // A radio group is entered through its selected button, so that one gets the focus and
            // the key.
            target = group->item(group->itemIndex());
        }
        target->setFocus();
        QTest::keyClick(target, Qt::Key_Enter, Qt::KeypadModifier);

        // Only the row "CancelBtn" turns the key away from "ok"; the other three expect one click
        // on ok and none on cancel.
        QCOMPARE(okClicks, focus == "CancelBtn" ? 0 : 1);
        QCOMPARE(cancelClicks, focus == "CancelBtn" ? 1 : 0);
        QVERIFY(!rig.dialog.isVisible());
        QVERIFY(rig.panel.isVisible());
        // The dialog keeps "ok" as its default button for the next time.
        QVERIFY(rig.dialog.OKBtn->isDefault());
    }
};

}  // namespace bounce

QTEST_MAIN(bounce::EnterKeyTest)
#include "enter_key_test.moc"
