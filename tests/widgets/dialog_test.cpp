/*
 * Builds the properties dialog for two deliverables and checks its geometry, texts, radio groups,
 * fonts, tab order, keys and closing. A function ending in _data supplies rows to the test of the
 * same name, and each test works on a PanelRig of its own. Positions and sizes of the form's
 * controls come from the deliverable, while titles and item texts come from the tables here. Tests
 * that read the focus first open the dialog through the panel and wait until it is active, since
 * no widget has the focus before that.
 */
#include <QApplication>
#include <QtTest>

#include "expected_deliverables.h"
#include "form_checks.h"
#include "panel_rig.h"

// QtTest keeps column values by meta-type, so the pointer type is declared for addColumn and
// QFETCH. The macro specializes a Qt template and so has to stand outside namespace bounce.
Q_DECLARE_METATYPE(const bounce::testing::ExpectedDeliverable*)

namespace bounce {

using testing::ExpectedDeliverable;
using testing::PanelRig;

namespace {

void addDeliverables() {
    QTest::addColumn<const ExpectedDeliverable*>("deliverable");
    for (const char* name : {"bounce9", "bouncewide"}) {
        // The row keeps only the address and the test reads it after this function has returned,
        // so expectedDeliverable must hand out a reference to an object that lasts.
        QTest::newRow(name) << &testing::expectedDeliverable(name);
    }
}

// Collects the texts in index order, so that one comparison with a list checks number, order and
// wording together.
QStringList itemTexts(const TRadioGroup* group) {
    QStringList texts;
    for (int i = 0; i < group->count(); ++i) {
        texts << group->item(i)->text();
    }
    return texts;
}

const QStringList kStimulusKinds{"einzelner Punkt ohne Hintergrundpunkte",
                                 "einzelner Punkt mit Hintergrundpunkten", "Punktdreieck",
                                 "Punktquadrat"};
// The position in the list is the item index: 6 is "zufällig" and 7 "weißes Fenster", the values
// the tests below select.
const QStringList kDirections{"schwarzes Fenster",
                              "keine",
                              "horizontal",
                              "vertikal",
                              "diagonal (links unten nach rechts oben)",
                              "diagonal (links oben nach rechts unten)",
                              "zufällig",
                              "weißes Fenster"};
// Leaving out three entries shifts the index of the last: "weißes Fenster" is 4 here and 7 in
// kDirections.
const QStringList kReducedDirections{"schwarzes Fenster", "keine", "horizontal", "vertikal",
                                     "weißes Fenster"};
const QStringList kDotSizes{"klein", "größer", "groß", "am größten", "Quadrat"};

// Every radio group a deliverable has: its title, items and first selection.
struct GroupRow {
    const char* name;
    const char* title;
    // Pointers let several rows share one list and leave null free to mean "no such group".
    const QStringList* fullItems;
    const QStringList* reducedItems;  // nullptr: the reduced build has no such group
    // Holds for both builds, so an index used here must exist in the shorter list too.
    int initial;
};

// Seven rows, three of them without reduced items, which leaves four groups in the reduced build.
// layoutOfEachDeliverable expects the same 7 and 4, so a group added here changes those numbers as
// well.
const GroupRow kGroups[] = {
    {"RadioGroup1", "Bewegungsreiz", &kStimulusKinds, nullptr, 0},
    {"RadioGroup2", "Bewegunsrichtung (linkes Fenster)", &kDirections, &kReducedDirections, 0},
    {"RadioGroup4", "Bewegungsrichtung (rechtes Fenster)", &kDirections, &kReducedDirections, 0},
    {"RadioGroup3", "Bewegunsrichtung (linkes Fenster)", &kDirections, &kDirections, 0},
    {"RadioGroup5", "Bewegungsrichtung (rechtes Fenster)", &kDirections, &kDirections, 0},
    {"RadioGroup7", "Punktgröße (links)", &kDotSizes, nullptr, 3},
    {"RadioGroup8", "Punktgröße (rechts)", &kDotSizes, nullptr, 3},
};

// Opens the dialog from the panel as the operator does; answers whether it became the active
// window.
bool openFromThePanel(PanelRig& rig) {
    rig.panel.show();
    // Failure is passed back as false because QVERIFY can only leave the test function itself;
    // callers wrap the result in QVERIFY.
    if (!QTest::qWaitForWindowActive(&rig.panel)) {
        return false;
    }
    QTest::mouseClick(rig.panel.Button4, Qt::LeftButton);
    return QTest::qWaitForWindowActive(&rig.dialog);
}

}  // namespace

class DialogTest : public QObject {
    Q_OBJECT

  private slots:
    void layoutOfEachDeliverable_data() { addDeliverables(); }
    void layoutOfEachDeliverable() {
        QFETCH(const ExpectedDeliverable*, deliverable);
        PanelRig rig(*deliverable->profile);
        const testing::ExpectedForm& form = deliverable->dialog;
        QCOMPARE(rig.dialog.windowTitle(), QStringLiteral("Eigenschaften"));
        QCOMPARE(rig.dialog.size(), QSize(form.clientWidth, form.clientHeight));
        QCOMPARE(rig.dialog.pos(), QPoint(form.left, form.top));
        for (const testing::ExpectedControl& control : form.controls) {
            const QString name = QString::fromUtf8(control.name.data(), control.name.size());
            auto* widget = rig.dialog.findChild<QWidget*>(name);
            // Checked before the pointer is used, with the name as message, since the loop alone
            // would not tell which control is missing.
            QVERIFY2(widget != nullptr, qPrintable(name));
            // findChild also searches deeper levels, and geometry() is relative to the parent.
            // Only for a direct child of the dialog do the numbers compare with the form's.
            QCOMPARE(widget->parentWidget(), &rig.dialog);
            QCOMPARE(widget->geometry(), testing::geometryOf(control));
        }
        // The loop above finds missing controls but not surplus ones; the count catches a group
        // too many.
        QCOMPARE(rig.dialog.findChildren<TRadioGroup*>().size(), deliverable->full ? 7 : 4);
        QCOMPARE(rig.dialog.Label1->text(), QStringLiteral("Transfer-Test"));
        QCOMPARE(rig.dialog.OKBtn->text(), QStringLiteral("ok"));
        QCOMPARE(rig.dialog.CancelBtn->text(), QStringLiteral("Abbrechen"));
        QCOMPARE(rig.dialog.GroupBox1->title(), QStringLiteral("Bewegungsgeschwindigkeit"));
        QVERIFY(rig.dialog.OKBtn->isDefault());

        QSlider* speed = rig.dialog.TrackBar1;
        // The slider's rectangle below is measured inside GroupBox1, not in the dialog, so its
        // parent is settled first.
        QCOMPARE(speed->parentWidget(), rig.dialog.GroupBox1);
        QCOMPARE(speed->geometry(), QRect(32, 32, 177, 17));
        QCOMPARE(speed->minimum(), 0);
        QCOMPARE(speed->maximum(), 10);
        QCOMPARE(speed->value(), 5);
        QCOMPARE(speed->tickPosition(), QSlider::TicksBelow);
        QCOMPARE(speed->tickInterval(), 1);
    }

    void everyRadioGroupHasItsTitleItemsAndFirstSelection_data() { addDeliverables(); }
    void everyRadioGroupHasItsTitleItemsAndFirstSelection() {
        QFETCH(const ExpectedDeliverable*, deliverable);
        PanelRig rig(*deliverable->profile);
        for (const GroupRow& row : kGroups) {
            const QStringList* items = deliverable->full ? row.fullItems : row.reducedItems;
            auto* group = rig.dialog.findChild<TRadioGroup*>(QString::fromLatin1(row.name));
            // Fails both ways: a group missing where items are expected, and a group present where
            // the row has none.
            QCOMPARE(group != nullptr, items != nullptr);
            // After the comparison above a null group means null items too, so past this point
            // both pointers can be followed.
            if (group == nullptr) {
                continue;
            }
            // Titles hold characters such as "ö" and "ß" and need UTF-8; the object names are
            // plain ASCII.
            QCOMPARE(group->title(), QString::fromUtf8(row.title));
            QCOMPARE(itemTexts(group), *items);
            QCOMPARE(group->itemIndex(), row.initial);
        }
    }

    void fontsAreMsSansSerifOf8PointsAndTheHeadingOf24_data() { addDeliverables(); }
    void fontsAreMsSansSerifOf8PointsAndTheHeadingOf24() {
        QFETCH(const ExpectedDeliverable*, deliverable);
        PanelRig rig(*deliverable->profile);
        // Character heights at 96 pixels per inch: 8 points 11 pixels, 24 points 32.
        const QStringList wrong = testing::wrongFonts(rig.dialog, 11, {{"Label1", 32}});
        // Joining the list reports every wrong widget in one failure instead of only the first.
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
    }

    // "ok" has the focus when the dialog first comes up, and Tab goes on from there in the
    // written order, through the second column even where it is out of sight.
    void firstFocusOnOkAndTabInTheWrittenOrder_data() { addDeliverables(); }
    void firstFocusOnOkAndTabInTheWrittenOrder() {
        QFETCH(const ExpectedDeliverable*, deliverable);
        PanelRig rig(*deliverable->profile);
        QVERIFY(openFromThePanel(rig));
        QCOMPARE(QApplication::focusWidget(), rig.dialog.OKBtn);
        // tabStops starts at the current focus and expectedTabStops at the lowest tab order, so
        // the lists agree only if the dialog came up on its first stop.
        QCOMPARE(testing::tabStops(&rig.dialog), testing::expectedTabStops(deliverable->dialog));
    }

    // Enter clicks "ok", the default button, wherever the focus is, unless it is on another
    // button: then that one.
    void enterClicksOkUnlessAnotherButtonHasTheFocus_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("clicked");
        QTest::newRow("a direction") << "RadioGroup4"
                                     << "OKBtn";
        QTest::newRow("the speed") << "TrackBar1"
                                   << "OKBtn";
        QTest::newRow("ok") << "OKBtn"
                            << "OKBtn";
        QTest::newRow("Abbrechen") << "CancelBtn"
                                   << "CancelBtn";
    }
    void enterClicksOkUnlessAnotherButtonHasTheFocus() {
        QFETCH(QString, focus);
        QFETCH(QString, clicked);
        PanelRig rig(bounce9Profile);
        QVERIFY(openFromThePanel(rig));
        QWidget* target = rig.dialog.findChild<QWidget*>(focus);
        if (auto* group = qobject_cast<TRadioGroup*>(target)) {
            // The group only holds the radio buttons, so the key goes to the selected one, item 0
            // at the start for RadioGroup4.
            target = group->item(group->itemIndex());
        }
        target->setFocus(Qt::TabFocusReason);
        // keyClick delivers to the widget it is given whether or not that has the focus, so
        // without this check a refused focus would go unnoticed.
        QCOMPARE(QApplication::focusWidget(), target);
        QSignalSpy ok(rig.dialog.OKBtn, &QPushButton::clicked);
        QSignalSpy cancel(rig.dialog.CancelBtn, &QPushButton::clicked);
        QTest::keyClick(target, Qt::Key_Return);
        // Both buttons are counted so that a click on the wrong one, or a second click, fails too:
        // for the row "Abbrechen" ok must be 0 and cancel 1.
        QCOMPARE(ok.count(), clicked == QStringLiteral("OKBtn") ? 1 : 0);
        QCOMPARE(cancel.count(), clicked == QStringLiteral("CancelBtn") ? 1 : 0);
        QVERIFY(!rig.dialog.isVisible());
        QVERIFY(rig.panel.isVisible());
    }

    void radioItemsAreOneEvenlySpreadColumn() {
        PanelRig rig(bounce9Profile);
        const TRadioGroup* group = rig.dialog.RadioGroup2;
        // -1 stands for "none yet": the first item has no predecessor, and the first step nothing
        // to be compared with.
        int previousTop = -1;
        int spacing = -1;
        for (int i = 0; i < group->count(); ++i) {
            const QRect item = group->item(i)->geometry();
            QCOMPARE(item.left(), group->item(0)->geometry().left());
            // QRect::bottom() is the last row inside the rectangle, so an item may end at height -
            // 1.
            QVERIFY(item.bottom() < group->height());
            if (previousTop >= 0) {
                const int step = item.top() - previousTop;
                // Each step is compared with the one before it and may differ by a pixel, as when
                // a height does not divide evenly: tops 10, 28, 47 give steps 18 and 19.
                QVERIFY(spacing < 0 || qAbs(step - spacing) <= 1);
                spacing = step;
            }
            previousTop = item.top();
        }
    }

    void trackBarKeysMoveByOneAndPagesByTwoWithinZeroToTen() {
        PanelRig rig(bounce9Profile);
        QSlider* speed = rig.dialog.TrackBar1;
        // From the initial 5 one step gives 6 and a page 8; the next page reaches 10 and the one
        // after must stay there.
        QTest::keyClick(speed, Qt::Key_Right);
        QCOMPARE(speed->value(), 6);
        QTest::keyClick(speed, Qt::Key_PageUp);
        QCOMPARE(speed->value(), 8);
        QTest::keyClick(speed, Qt::Key_PageUp);
        QTest::keyClick(speed, Qt::Key_PageUp);
        QCOMPARE(speed->value(), 10);
        // Ten steps lead from 10 to 0; the two beyond them test the lower limit.
        for (int i = 0; i < 12; ++i) {
            QTest::keyClick(speed, Qt::Key_Left);
        }
        QCOMPARE(speed->value(), 0);
    }

    void escapeCancelsEnterConfirmsAndBothKeepEveryChange() {
        PanelRig rig(bounce9Profile);
        rig.panel.show();
        QTest::mouseClick(rig.panel.Button4, Qt::LeftButton);
        rig.dialog.RadioGroup4->setItemIndex(7);
        QTest::keyClick(&rig.dialog, Qt::Key_Escape);
        QVERIFY(!rig.dialog.isVisible());
        QVERIFY(rig.panel.isVisible());
        // Cancelling closes the dialog but does not take the selection back.
        QCOMPARE(rig.dialog.RadioGroup4->itemIndex(), 7);

        // The same rig opens the dialog again, so leaving by Escape must have left the panel
        // usable.
        QTest::mouseClick(rig.panel.Button4, Qt::LeftButton);
        rig.dialog.OKBtn->setFocus();
        QTest::keyClick(&rig.dialog, Qt::Key_Return);
        QVERIFY(!rig.dialog.isVisible());
        QVERIFY(rig.panel.isVisible());
    }

    // Closing through the frame leaves as "Abbrechen" does, without running either button's
    // handler: a panel left hidden could not be reached again, and the program not ended.
    void theCloseBoxLeavesAsAbbrechenAndShowsThePanel() {
        PanelRig rig(bounce9Profile);
        QVERIFY(openFromThePanel(rig));
        rig.dialog.RadioGroup4->setItemIndex(6);
        QSignalSpy ok(rig.dialog.OKBtn, &QPushButton::clicked);
        QSignalSpy cancel(rig.dialog.CancelBtn, &QPushButton::clicked);
        // Closing the native window takes the path of the frame's close box. The handle exists
        // only once the dialog has been shown, so opening comes first.
        rig.dialog.windowHandle()->close();
        QVERIFY(!rig.dialog.isVisible());
        // With no click counted, the panel's return below cannot come from a button's handler.
        QCOMPARE(ok.count(), 0);
        QCOMPARE(cancel.count(), 0);
        QVERIFY(rig.panel.isVisible());
        QCOMPARE(rig.dialog.RadioGroup4->itemIndex(), 6);
    }
};

}  // namespace bounce

QTEST_MAIN(bounce::DialogTest)
#include "dialog_test.moc"
