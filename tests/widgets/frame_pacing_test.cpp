// A run whose fields cannot be drawn: each tick comes back at once, having drawn nothing, and
// the next one follows a refresh period later instead of at once, so that such a run does not
// keep a processor busy. Ticks that present, and so take a period or more, follow at once.
#include <QtTest>
#include <chrono>

#include "display/qt/frame_timer_driver.h"
#include "display/steady_clock.h"

namespace bounce {

namespace {

using namespace std::chrono_literals;
using std::chrono::milliseconds;
using std::chrono::steady_clock;

// The offscreen platform's screen, like most, refreshes at 60 Hz.
constexpr auto kPeriod =
    std::chrono::duration_cast<steady_clock::duration>(std::chrono::duration<double>(1.0 / 60));

}  // namespace

class FramePacingTest : public QObject {
    Q_OBJECT

  private slots:
    void restAfterTick_data() {
        QTest::addColumn<qint64>("spentMicroseconds");
        QTest::addColumn<qint64>("periodMicroseconds");
        QTest::addColumn<qint64>("restMilliseconds");
        QTest::newRow("nothing drawn at 60 Hz") << qint64(0) << qint64(16667) << qint64(17);
        QTest::newRow("part of a period") << qint64(10000) << qint64(16667) << qint64(7);
        QTest::newRow("just short of a period") << qint64(16500) << qint64(16667) << qint64(1);
        QTest::newRow("a whole period") << qint64(16667) << qint64(16667) << qint64(0);
        QTest::newRow("two presents") << qint64(33334) << qint64(16667) << qint64(0);
        QTest::newRow("nothing drawn at 144 Hz") << qint64(0) << qint64(6944) << qint64(7);
    }
    void restAfterTick() {
        QFETCH(qint64, spentMicroseconds);
        QFETCH(qint64, periodMicroseconds);
        QFETCH(qint64, restMilliseconds);
        QCOMPARE(bounce::restAfterTick(std::chrono::microseconds(spentMicroseconds),
                                       std::chrono::microseconds(periodMicroseconds))
                     .count(),
                 restMilliseconds);
    }

    // However loaded the machine, ten ticks that draw nothing cannot come sooner than nine
    // periods apart; without the rest they come a millisecond apart.
    void ticksThatDrawNothingComeAPeriodApart() {
        SteadyMillisecondClock clock;
        std::vector<steady_clock::time_point> ticks;
        FrameTimer timer(clock, [&](int) { ticks.push_back(steady_clock::now()); });
        timer.setActiveOnly(false);
        FrameTimerDriver driver(timer);
        timer.setEnabled(true);
        QTRY_VERIFY_WITH_TIMEOUT(ticks.size() >= 10, 10000);
        timer.setEnabled(false);
        QVERIFY2(
            ticks[9] - ticks[0] >= 9 * kPeriod,
            qPrintable(
                QStringLiteral("ten ticks in %1 ms")
                    .arg(std::chrono::duration<double, std::milli>(ticks[9] - ticks[0]).count())));
    }
};

}  // namespace bounce

QTEST_MAIN(bounce::FramePacingTest)
#include "frame_pacing_test.moc"
