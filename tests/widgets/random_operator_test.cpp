// A seeded random operator works the real forms of every deliverable for tens of thousands of
// actions: every enabled control, keys, colour dialogs confirmed and cancelled, calibration,
// close boxes and frame ticks in between. After every action the run state must be whole.
#include <QApplication>
#include <QColorDialog>
#include <QTimer>
#include <QtTest>
#include <cstdint>
#include <memory>

#include "panel_rig.h"
#include "profiles/bounce15.h"
#include "profiles/bounce3.h"
#include "profiles/bounce9.h"
#include "profiles/bouncewide.h"

Q_DECLARE_METATYPE(const bounce::BuildProfile*)

namespace bounce {

using testing::PanelRig;

namespace {

constexpr int kActions = 20000;

// A small generator of our own, so that the sequence of actions is the same everywhere.
class SplitMix {
  public:
    explicit SplitMix(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    int below(int bound) { return static_cast<int>(next() % static_cast<std::uint64_t>(bound)); }

  private:
    std::uint64_t state_;
};

// The program as the random operator sees it: forms, calibration dialog and all.
struct Session {
    explicit Session(const BuildProfile& profile) : rig(profile) { rig.panel.show(); }

    // The operator can reach the program only while one of its forms is visible.
    bool reachable() const {
        return rig.panel.isVisible() || rig.dialog.isVisible() || rig.calibration.isVisible();
    }

    // Whether "Programm beenden" was clicked.
    bool ended = false;

    PanelRig rig;
};

QString invariantBroken(const Session& session, int pictureCount) {
    const PanelRig& rig = session.rig;
    const QString caption = rig.panel.StartButton->text();
    const bool running = caption == QStringLiteral("&Stopp");
    if (!running && caption != QStringLiteral("&Start")) {
        return "caption " + caption;
    }
    if (rig.panel.DXTimer1.enabled() != running) {
        return QStringLiteral("timer does not follow the caption");
    }
    if (rig.panel.WechselButton->isEnabled() == running) {
        return QStringLiteral("\"wechseln\" does not follow the caption");
    }
    if (rig.dialog.isVisible() && running) {
        return QStringLiteral("a run goes on while the properties dialog is open");
    }
    if (rig.dialog.isVisible() && rig.panel.isVisible()) {
        return QStringLiteral("panel and properties dialog shown together");
    }
    const StimulusState& s = rig.engine.state();
    if (s.speed < 0 || s.speed > 10) {
        return QStringLiteral("speed %1").arg(s.speed);
    }
    for (const SideState* side : {&s.left, &s.right}) {
        if (std::abs(side->stepX) > 1 || std::abs(side->stepY) > 1) {
            return QStringLiteral("a step outside -1 to 1");
        }
        if (side->backgroundPicture < 0 || side->backgroundPicture >= pictureCount ||
            side->objectPicture < 0 || side->objectPicture >= pictureCount) {
            return QStringLiteral("a picture index outside the list");
        }
    }
    if (rig.DXDraw1.width() != rig.profile.fields.draw1.width ||
        rig.DXDraw2.height() != rig.profile.fields.draw2.height) {
        return QStringLiteral("a field changed its size");
    }
    if (rig.DXDraw2.left() - rig.DXDraw1.left() !=
        rig.profile.fields.draw2.left - rig.profile.fields.draw1.left) {
        return QStringLiteral("the fields moved apart");
    }
    return {};
}

void answerNextColourDialog(SplitMix& random) {
    const bool confirm = random.below(2) == 0;
    const QColor colour(random.below(256), random.below(256), random.below(256));
    QTimer::singleShot(0, [confirm, colour] {
        if (auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget())) {
            dialog->setCurrentColor(colour);
            confirm ? dialog->accept() : dialog->reject();
        }
    });
}

void click(QAbstractButton* button) {
    if (button != nullptr && button->isEnabled()) {
        QTest::mouseClick(button, Qt::LeftButton);
    }
}

// One action of the operator on whatever is on the screen now.
void act(Session& session, SplitMix& random) {
    PanelRig& rig = session.rig;
    const int choice = random.below(100);
    if (choice < 35) {
        // Time passes: the timer ticks if a run is on.
        rig.clock.advance(static_cast<std::uint32_t>(random.below(20)));
        rig.panel.DXTimer1.poll();
        return;
    }
    if (rig.panel.isVisible() && choice < 70) {
        QAbstractButton* const buttons[] = {rig.panel.Button1,       rig.panel.Button2,
                                            rig.panel.Button3,       rig.panel.Button4,
                                            rig.panel.StartButton,   rig.panel.StartButton,
                                            rig.panel.WechselButton, rig.panel.CheckBox1};
        QAbstractButton* button = buttons[random.below(static_cast<int>(std::size(buttons)))];
        if (button == rig.panel.Button2 || button == rig.panel.Button3) {
            if (button == nullptr) {
                return;
            }
            answerNextColourDialog(random);
        }
        click(button);
        return;
    }
    if (rig.dialog.isVisible() && choice < 90) {
        const int what = random.below(20);
        if (what < 12) {
            const RadioGroup groups[] = {RadioGroup::RadioGroup1, RadioGroup::RadioGroup2,
                                         RadioGroup::RadioGroup3, RadioGroup::RadioGroup4,
                                         RadioGroup::RadioGroup5, RadioGroup::RadioGroup7,
                                         RadioGroup::RadioGroup8};
            if (TRadioGroup* group = rig.dialog.group(groups[random.below(7)])) {
                // On the round indicator: the middle of a wide item may lie beyond its text,
                // where a click selects nothing.
                QRadioButton* item = group->item(random.below(group->count()));
                QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(6, item->height() / 2));
            }
        } else if (what < 16) {
            const Qt::Key keys[] = {Qt::Key_Left,     Qt::Key_Right, Qt::Key_PageUp,
                                    Qt::Key_PageDown, Qt::Key_Home,  Qt::Key_End};
            QTest::keyClick(rig.dialog.TrackBar1, keys[random.below(6)]);
        } else if (what == 16) {
            click(rig.dialog.OKBtn);
        } else if (what == 17) {
            click(rig.dialog.CancelBtn);
        } else if (what == 18) {
            QTest::keyClick(&rig.dialog, Qt::Key_Escape);
        } else {
            rig.dialog.close();
        }
        return;
    }
    if (session.rig.calibration.isVisible()) {
        QAbstractButton* const buttons[] = {
            session.rig.calibration.BitBtn4, session.rig.calibration.BitBtn5,
            session.rig.calibration.BitBtn7, session.rig.calibration.BitBtn8,
            session.rig.calibration.Button1};
        if (random.below(8) == 0) {
            session.rig.calibration.close();
        } else {
            click(buttons[random.below(5)]);
        }
    }
}

}  // namespace

class RandomOperatorTest : public QObject {
    Q_OBJECT

  private slots:
    void everyActionKeepsTheRunStateWhole_data() {
        QTest::addColumn<const BuildProfile*>("profile");
        QTest::addColumn<quint64>("seed");
        QTest::newRow("bounce9") << &bounce9Profile << quint64{0x5EED0009};
        QTest::newRow("bounce15") << &bounce15Profile << quint64{0x5EED0015};
        QTest::newRow("bounce3") << &bounce3Profile << quint64{0x5EED0003};
        QTest::newRow("bouncewide") << &bouncewideProfile << quint64{0x5EED0077};
    }

    void everyActionKeepsTheRunStateWhole() {
        QFETCH(const BuildProfile*, profile);
        QFETCH(quint64, seed);
        SplitMix random(seed);
        auto session = std::make_unique<Session>(*profile);
        const int pictureCount = static_cast<int>(profile->fields.pictureSet.size());
        int restarts = 0;
        for (int action = 0; action < kActions; ++action) {
            if (random.below(2000) == 0) {
                click(session->rig.panel.Button8);  // "Programm beenden"
                QVERIFY(!session->rig.panel.isVisible());
                session->ended = true;
            }
            if (!session->rig.panel.isVisible() && !session->reachable()) {
                // The program has ended (or can only be ended); the operator starts it again.
                session = std::make_unique<Session>(*profile);
                ++restarts;
            }
            act(*session, random);
            // What reached the screens is checked elsewhere; here it would only pile up.
            session->rig.screen1.shown.clear();
            session->rig.screen2.shown.clear();
            // Until it has been ended, the program can always be ended from the panel: it is
            // shown, or the properties dialog is, which leads back to it however it is left.
            QVERIFY2(
                session->ended || session->rig.panel.isVisible() || session->rig.dialog.isVisible(),
                qPrintable(QStringLiteral("after action %1: neither the panel nor the "
                                          "properties dialog is shown")
                               .arg(action)));
            const QString broken = invariantBroken(*session, pictureCount);
            QVERIFY2(broken.isEmpty(),
                     qPrintable(QStringLiteral("after action %1: %2").arg(action).arg(broken)));
        }
        qInfo("%d actions, %d restarts", kActions, restarts);
    }
};

}  // namespace bounce

QTEST_MAIN(bounce::RandomOperatorTest)
#include "random_operator_test.moc"
