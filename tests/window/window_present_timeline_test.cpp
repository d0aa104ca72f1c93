// The pacing rule on a real run of the projection window on an X server's blank clock: each
// present of a run aims at the blank right after the one the previous present completed on,
// and counts late when it came later.
#include <QTest>
#include <cstdint>
#include <vector>

#include "display/qt/projection_window.h"
#include "engine/stimulus_engine.h"
#include "moving_dots.h"
#include "profiles/bounce9.h"
#include "profiles/profile_fields.h"
#include "support/blank_wait.h"
#include "support/projection_window_seam.h"

namespace bounce {
namespace {

// The presents of the current run, oldest first.
std::vector<PresentRecord> runPresents(const PresentLog& log) {
    std::vector<PresentRecord> presents;
    for (auto n = static_cast<std::size_t>(log.run().presents); n > 0; --n) {
        presents.push_back(log.newest(n - 1));
    }
    return presents;
}

class PresentTimelineTest : public QObject {
    Q_OBJECT

  public:
    PresentTimelineTest()
        : window_(projectionFields(bounce9Profile.fields)),
          choices_(testing::movingDots(bounce9Profile.switches.directionSet)),
          engine_(bounce9Profile, window_.fields()) {}

  private:
    void startRun() {
        choices_.startButtonCaption = engine_.ToggleRun(choices_).startButtonCaption;
        window_.startTimedRun();
    }
    void stopRun() {
        choices_.startButtonCaption = engine_.ToggleRun(choices_).startButtonCaption;
        window_.endTimedRun();
    }
    std::uint64_t lastCompleted() const { return window_.presentLog().newest(0).completedMsc; }
    void steps(int count) {
        for (int step = 0; step < count; ++step) {
            engine_.DXTimer1Timer(1);
        }
    }

    // Every present but the run's first and the one at `aimedAfresh` follows the previous one
    // on the next blank, the right field goes first in every frame step, and the run counts
    // late exactly the presents that came after their blank or that the server skipped.
    void checkRule(const std::vector<PresentRecord>& presents, std::size_t aimedAfresh = 0) {
        std::uint64_t late = 0;
        for (std::size_t i = 0; i < presents.size(); ++i) {
            const PresentRecord& present = presents[i];
            QCOMPARE(present.field, i % 2 == 0 ? Field::Right : Field::Left);
            if (i > 0 && i != aimedAfresh) {
                QCOMPARE(present.targetMsc, presents[i - 1].completedMsc + 1);
            }
            if (present.completedMsc > present.targetMsc || present.mode == PresentMode::Skip) {
                ++late;
            }
        }
        QCOMPARE(window_.presentLog().run().late, late);
    }

  private slots:
    void initTestCase() {
        window_.showMaximisedAndSetUp();
        QVERIFY(window_.DXDraw1().isSetUp() && window_.DXDraw2().isSetUp());
        QCOMPARE(ProjectionWindowSeam::presentMethod(window_), PresentMethod::Present);
    }

    // The first present of a run asks the server afresh: it aims after the current blank,
    // not after a present from before the run.
    void everyPresentOfARunFollowsThePreviousOne() {
        PresentSurface(window_.DXDraw1());
        const std::uint64_t beforeRun = window_.presentLog().newest(0).completedMsc;
        QVERIFY(testing::waitForBlank(window_.winId(), beforeRun + 3));
        startRun();
        steps(30);
        const std::vector<PresentRecord> presents = runPresents(window_.presentLog());
        checkRule(presents);
        stopRun();

        QCOMPARE(presents.size(), std::size_t{60});
        QVERIFY2(presents.front().targetMsc > beforeRun + 2,
                 qPrintable(QStringLiteral("first target %1, blank before the run %2")
                                .arg(presents.front().targetMsc)
                                .arg(beforeRun)));
    }

    // A frame step the program itself starts after its blank has passed is a dropped frame.
    void aStepStartedLateCountsLate() {
        startRun();
        steps(2);
        // The blank the next present would aim at has passed before the step starts.
        QVERIFY(testing::waitForBlank(window_.winId(), lastCompleted() + 2));
        steps(1);
        const std::vector<PresentRecord> presents = runPresents(window_.presentLog());
        checkRule(presents);
        stopRun();

        QCOMPARE(presents.size(), std::size_t{6});
        QVERIFY(presents[4].missed());
    }

    // After a pause the next present aims afresh rather than at a blank long past.
    void aPauseMakesTheNextPresentAimAfresh() {
        startRun();
        steps(2);
        QVERIFY(testing::waitForBlank(window_.winId(), lastCompleted() + 2));
        window_.resumeTimedRun();
        steps(1);
        const std::vector<PresentRecord> presents = runPresents(window_.presentLog());
        checkRule(presents, 4);
        stopRun();

        QCOMPARE(presents.size(), std::size_t{6});
        QVERIFY(presents[4].targetMsc > presents[3].completedMsc + 2);
    }

  private:
    TProjektionsfenster window_;
    OperatorChoices choices_;
    StimulusEngine engine_;
};

}  // namespace
}  // namespace bounce

QTEST_MAIN(bounce::PresentTimelineTest)
#include "window_present_timeline_test.moc"
