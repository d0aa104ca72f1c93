#include <QApplication>
#include <QCloseEvent>
#include <QtTest>

#include "panel_rig.h"
#include "profiles/bounce9.h"
#include "profiles/bouncewide.h"

Q_DECLARE_METATYPE(const bounce::BuildProfile*)

namespace bounce {

using testing::PanelRig;

namespace {

void addProfiles() {
    QTest::addColumn<const BuildProfile*>("profile");
    QTest::newRow("bounce9") << &bounce9Profile;
    QTest::newRow("bouncewide") << &bouncewideProfile;
}

QStringList itemTexts(const TRadioGroup* group) {
    QStringList texts;
    for (int i = 0; i < group->count(); ++i) {
        texts << group->item(i)->text();
    }
    return texts;
}

const QStringList kDirections{"schwarzes Fenster",
                              "keine",
                              "horizontal",
                              "vertikal",
                              "diagonal (links unten nach rechts oben)",
                              "diagonal (links oben nach rechts unten)",
                              "zufällig",
                              "weißes Fenster"};

}  // namespace

class DialogTest : public QObject {
    Q_OBJECT

private slots:
    void layoutAndDesignedSelections_data() { addProfiles(); }
    void layoutAndDesignedSelections() {
        QFETCH(const BuildProfile*, profile);
        PanelRig rig(*profile);
        const bool full = profile->directionSet == DirectionSet::Full;
        QCOMPARE(rig.dialog.windowTitle(), QStringLiteral("Eigenschaften"));
        QCOMPARE(rig.dialog.size(), QSize(256, profile->dialog.clientHeight));
        QCOMPARE(rig.dialog.pos(), QPoint(profile->dialog.left, profile->dialog.top));
        for (const ControlLayout& control : profile->dialog.controls) {
            const QString name = QString::fromUtf8(control.name.data(), control.name.size());
            auto* widget = rig.dialog.findChild<QWidget*>(name);
            QVERIFY2(widget != nullptr, qPrintable(name));
            QCOMPARE(widget->geometry(), QRect(control.left, control.top, control.width, control.height));
        }
        QCOMPARE(rig.dialog.RadioGroup2->title(), QStringLiteral("Bewegunsrichtung (linkes Fenster)"));
        QCOMPARE(rig.dialog.RadioGroup4->title(), QStringLiteral("Bewegungsrichtung (rechtes Fenster)"));
        QCOMPARE(rig.dialog.RadioGroup3->title(), rig.dialog.RadioGroup2->title());
        QCOMPARE(itemTexts(rig.dialog.RadioGroup3), kDirections);
        QCOMPARE(itemTexts(rig.dialog.RadioGroup2),
                 full ? kDirections
                      : QStringList({"schwarzes Fenster", "keine", "horizontal", "vertikal",
                                     "weißes Fenster"}));
        for (const RadioGroup group : {RadioGroup::RadioGroup2, RadioGroup::RadioGroup3,
                                       RadioGroup::RadioGroup4, RadioGroup::RadioGroup5}) {
            QCOMPARE(rig.dialog.itemIndex(group), 0);
        }
        QCOMPARE(rig.dialog.RadioGroup1 != nullptr, full);
        QCOMPARE(rig.dialog.RadioGroup7 != nullptr, full);
        if (full) {
            QCOMPARE(rig.dialog.itemIndex(RadioGroup::RadioGroup1), 0);
            QCOMPARE(rig.dialog.itemIndex(RadioGroup::RadioGroup7), 3);
            QCOMPARE(rig.dialog.itemIndex(RadioGroup::RadioGroup8), 3);
            QCOMPARE(itemTexts(rig.dialog.RadioGroup8),
                     QStringList({"klein", "größer", "groß", "am größten", "Quadrat"}));
        }
        QCOMPARE(rig.dialog.Label1->text(), QStringLiteral("Transfer-Test"));
        QCOMPARE(rig.dialog.OKBtn->text(), QStringLiteral("ok"));
        QCOMPARE(rig.dialog.CancelBtn->text(), QStringLiteral("Abbrechen"));
        QVERIFY(rig.dialog.OKBtn->isDefault());

        QSlider* speed = rig.dialog.TrackBar1;
        QCOMPARE(speed->parentWidget(), rig.dialog.GroupBox1);
        QCOMPARE(speed->geometry(), QRect(32, 32, 177, 17));
        QCOMPARE(speed->minimum(), 0);
        QCOMPARE(speed->maximum(), 10);
        QCOMPARE(speed->value(), 5);
        QCOMPARE(speed->tickPosition(), QSlider::TicksBelow);
        QCOMPARE(speed->tickInterval(), 1);
    }

    void radioItemsAreOneEvenlySpreadColumn() {
        PanelRig rig(bounce9Profile);
        const TRadioGroup* group = rig.dialog.RadioGroup2;
        int previousTop = -1;
        int spacing = -1;
        for (int i = 0; i < group->count(); ++i) {
            const QRect item = group->item(i)->geometry();
            QCOMPARE(item.left(), group->item(0)->geometry().left());
            QVERIFY(item.bottom() < group->height());
            if (previousTop >= 0) {
                const int step = item.top() - previousTop;
                QVERIFY(spacing < 0 || qAbs(step - spacing) <= 1);
                spacing = step;
            }
            previousTop = item.top();
        }
    }

    void trackBarKeysMoveByOneAndPagesByTwoWithinZeroToTen() {
        PanelRig rig(bounce9Profile);
        QSlider* speed = rig.dialog.TrackBar1;
        QTest::keyClick(speed, Qt::Key_Right);
        QCOMPARE(speed->value(), 6);
        QTest::keyClick(speed, Qt::Key_PageUp);
        QCOMPARE(speed->value(), 8);
        QTest::keyClick(speed, Qt::Key_PageUp);
        QTest::keyClick(speed, Qt::Key_PageUp);
        QCOMPARE(speed->value(), 10);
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
        QCOMPARE(rig.dialog.RadioGroup4->itemIndex(), 7);

        QTest::mouseClick(rig.panel.Button4, Qt::LeftButton);
        rig.dialog.OKBtn->setFocus();
        QTest::keyClick(&rig.dialog, Qt::Key_Return);
        QVERIFY(!rig.dialog.isVisible());
        QVERIFY(rig.panel.isVisible());
    }

    // Closing through the frame leaves as "Abbrechen" does: a panel left hidden could not be
    // reached again, and the program not ended.
    void theCloseBoxLeavesAsAbbrechenAndShowsThePanel() {
        PanelRig rig(bounce9Profile);
        rig.panel.show();
        QTest::mouseClick(rig.panel.Button4, Qt::LeftButton);
        rig.dialog.RadioGroup4->setItemIndex(7);
        rig.dialog.close();
        QVERIFY(!rig.dialog.isVisible());
        QVERIFY(rig.panel.isVisible());
        QCOMPARE(rig.dialog.RadioGroup4->itemIndex(), 7);
    }

    void tabReachesTheUnseenSecondColumn_data() { addProfiles(); }
    void tabReachesTheUnseenSecondColumn() {
        QFETCH(const BuildProfile*, profile);
        PanelRig rig(*profile);
        QList<QWidget*> visited;
        QWidget* start = rig.dialog.OKBtn;
        for (QWidget* w = start->nextInFocusChain(); w != start; w = w->nextInFocusChain()) {
            visited << w;
        }
        const auto before = [&](QWidget* a, QWidget* b) {
            return visited.indexOf(a) >= 0 && visited.indexOf(a) < visited.indexOf(b);
        };
        QVERIFY(visited.contains(rig.dialog.RadioGroup3->item(0)));
        QVERIFY(visited.contains(rig.dialog.RadioGroup5->item(0)));
        QVERIFY(before(rig.dialog.CancelBtn, rig.dialog.RadioGroup2->item(0)));
        QVERIFY(before(rig.dialog.TrackBar1, rig.dialog.RadioGroup4->item(0)));
        QVERIFY(before(rig.dialog.RadioGroup4->item(0), rig.dialog.RadioGroup3->item(0)));
        QVERIFY(before(rig.dialog.RadioGroup3->item(0), rig.dialog.RadioGroup5->item(0)));
    }
};

}  // namespace bounce

QTEST_MAIN(bounce::DialogTest)
#include "dialog_test.moc"
