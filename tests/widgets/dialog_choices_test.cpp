// Every item of every group of the properties dialog, picked with the mouse as an operator
// picks it, reaches the stimulus state at the next click of "Start" with the values written
// here, not with those of the program's own tables.
#include <QApplication>
#include <QtTest>

#include "expected_deliverables.h"
#include "panel_rig.h"

Q_DECLARE_METATYPE(const bounce::testing::ExpectedDeliverable*)

namespace bounce {

using testing::ExpectedDeliverable;
using testing::PanelRig;

namespace {

// What a direction item gives its side: pictures and steps.
struct SideRow {
    int backgroundPicture;
    int objectPicture;
    int stepX;
    int stepY;
};

// With the stimulus kind at item 0 (background 2) and the dot size at item 3 (picture 1), as
// the dialog comes up.
const QList<SideRow> kFullDirections{
    {3, 3, 0, 0},   // schwarzes Fenster
    {2, 1, 0, 0},   // keine
    {2, 1, 1, 0},   // horizontal
    {2, 1, 0, 1},   // vertikal
    {2, 1, 1, -1},  // diagonal (links unten nach rechts oben)
    {2, 1, 1, 1},   // diagonal (links oben nach rechts unten)
    {2, 1, 1, 1},   // zufällig
    {4, 4, 0, 0},   // weißes Fenster
};

const QList<SideRow> kReducedDirections{
    {3, 3, 0, 0},  // schwarzes Fenster
    {2, 4, 0, 0},  // keine
    {2, 1, 1, 0},  // horizontal
    {2, 1, 0, 1},  // vertikal
    {0, 0, 0, 0},  // weißes Fenster
};

const QList<int> kDotPictures{5, 6, 7, 1, 8};   // klein, größer, groß, am größten, Quadrat
const QList<int> kKindBackgrounds{2, 0, 0, 0};  // at the first click after start-up

enum class Side { Left, Right };

const SideState& sideOf(const PanelRig& rig, Side side) {
    return side == Side::Left ? rig.engine.state().left : rig.engine.state().right;
}

// Opens the dialog from the panel, clicks the items given, leaves with "ok", ticks
// "Transfer-Test" if asked to and starts a run.
void chooseAndStart(PanelRig& rig, const QList<QPair<QString, int>>& items, bool transferTest) {
    QTest::mouseClick(rig.panel.Button4, Qt::LeftButton);
    QVERIFY(rig.dialog.isVisible());
    for (const auto& [name, item] : items) {
        auto* group = rig.dialog.findChild<TRadioGroup*>(name);
        QVERIFY2(group != nullptr, qPrintable(name));
        // On the round indicator at the item's left end, as a person aims.
        QRadioButton* button = group->item(item);
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
        QCOMPARE(group->itemIndex(), item);
    }
    QTest::mouseClick(rig.dialog.OKBtn, Qt::LeftButton);
    if (transferTest != (rig.panel.CheckBox1 != nullptr && rig.panel.CheckBox1->isChecked())) {
        QTest::mouseClick(rig.panel.CheckBox1, Qt::LeftButton);
    }
    QTest::mouseClick(rig.panel.StartButton, Qt::LeftButton);
    QCOMPARE(rig.panel.StartButton->text(), QStringLiteral("&Stopp"));
}

}  // namespace

class DialogChoicesTest : public QObject {
    Q_OBJECT

  private slots:
    void everyDirectionItemSetsItsSide_data() {
        QTest::addColumn<const ExpectedDeliverable*>("deliverable");
        QTest::addColumn<QString>("group");
        QTest::addColumn<bool>("transferTest");
        QTest::addColumn<bool>("left");
        const ExpectedDeliverable* full = &testing::expectedDeliverable("bounce9");
        const ExpectedDeliverable* reduced = &testing::expectedDeliverable("bouncewide");
        QTest::newRow("bounce9 RadioGroup2") << full << "RadioGroup2" << false << true;
        QTest::newRow("bounce9 RadioGroup4") << full << "RadioGroup4" << false << false;
        QTest::newRow("bounce9 RadioGroup3") << full << "RadioGroup3" << true << true;
        QTest::newRow("bounce9 RadioGroup5") << full << "RadioGroup5" << true << false;
        QTest::newRow("bouncewide RadioGroup2") << reduced << "RadioGroup2" << false << true;
        QTest::newRow("bouncewide RadioGroup4") << reduced << "RadioGroup4" << false << false;
    }
    void everyDirectionItemSetsItsSide() {
        QFETCH(const ExpectedDeliverable*, deliverable);
        QFETCH(QString, group);
        QFETCH(bool, transferTest);
        QFETCH(bool, left);
        const QList<SideRow>& rows = deliverable->full ? kFullDirections : kReducedDirections;
        PanelRig rig(*deliverable->profile);
        rig.panel.show();
        for (int item = 0; item < rows.size(); ++item) {
            chooseAndStart(rig, {{group, item}}, transferTest);
            const SideState& side = sideOf(rig, left ? Side::Left : Side::Right);
            const SideRow& row = rows[item];
            QVERIFY2(side.backgroundPicture == row.backgroundPicture &&
                         side.objectPicture == row.objectPicture && side.stepX == row.stepX &&
                         side.stepY == row.stepY,
                     qPrintable(QStringLiteral("item %1: background %2, object %3, step (%4, %5)")
                                    .arg(item)
                                    .arg(side.backgroundPicture)
                                    .arg(side.objectPicture)
                                    .arg(side.stepX)
                                    .arg(side.stepY)));
            QTest::mouseClick(rig.panel.StartButton, Qt::LeftButton);
        }
    }

    void everyDotSizeItemSetsItsDot_data() {
        QTest::addColumn<QString>("group");
        QTest::addColumn<bool>("left");
        QTest::newRow("RadioGroup7") << "RadioGroup7" << true;
        QTest::newRow("RadioGroup8") << "RadioGroup8" << false;
    }
    void everyDotSizeItemSetsItsDot() {
        QFETCH(QString, group);
        QFETCH(bool, left);
        PanelRig rig(bounce15Profile);
        rig.panel.show();
        for (int item = 0; item < kDotPictures.size(); ++item) {
            // "keine" on both sides: the resting dot is the side's object.
            chooseAndStart(rig, {{"RadioGroup2", 1}, {"RadioGroup4", 1}, {group, item}}, false);
            const StimulusState& s = rig.engine.state();
            QCOMPARE(left ? s.leftDotPicture : s.rightDotPicture, kDotPictures[item]);
            QCOMPARE(sideOf(rig, left ? Side::Left : Side::Right).objectPicture,
                     kDotPictures[item]);
            QCOMPARE(sideOf(rig, left ? Side::Right : Side::Left).objectPicture, 1);
            QTest::mouseClick(rig.panel.StartButton, Qt::LeftButton);
        }
    }

    void everyStimulusKindSetsTheBackgroundAtTheFirstStart_data() {
        QTest::addColumn<int>("item");
        for (int item = 0; item < kKindBackgrounds.size(); ++item) {
            QTest::addRow("item %d", item) << item;
        }
    }
    void everyStimulusKindSetsTheBackgroundAtTheFirstStart() {
        QFETCH(int, item);
        PanelRig rig(bounce3Profile);
        rig.panel.show();
        chooseAndStart(rig, {{"RadioGroup2", 2}, {"RadioGroup1", item}}, false);
        QCOMPARE(rig.engine.state().stimulusBackground, kKindBackgrounds[item]);
        QCOMPARE(rig.engine.state().left.backgroundPicture, kKindBackgrounds[item]);
    }

    void theSpeedIsTheTrackBarsPosition() {
        PanelRig rig(bouncewideProfile);
        rig.panel.show();
        QTest::mouseClick(rig.panel.Button4, Qt::LeftButton);
        QTest::keyClick(rig.dialog.TrackBar1, Qt::Key_PageDown);
        QTest::mouseClick(rig.dialog.OKBtn, Qt::LeftButton);
        QTest::mouseClick(rig.panel.StartButton, Qt::LeftButton);
        QCOMPARE(rig.engine.state().speed, 3);
    }
};

}  // namespace bounce

QTEST_MAIN(bounce::DialogChoicesTest)
#include "dialog_choices_test.moc"
