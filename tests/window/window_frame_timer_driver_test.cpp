// The frame timer driven by the real Qt event loop on an X server with a window manager:
// ticks come from idle time while the timer is on and the program is active, and never while
// a modal dialog is open or another program is active; the timer counts those pauses by reason.
#include <QDialog>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include "display/qt/frame_timer_driver.h"
#include "display/steady_clock.h"

namespace bounce {

namespace {

// Long enough for dozens of idle polls of a timer with an interval of one millisecond.
constexpr int kQuietSpell = 100;

}  // namespace

class FrameTimerDriverTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        window_ = std::make_unique<QWidget>();
        window_->resize(200, 100);
        window_->show();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        QTRY_COMPARE(QGuiApplication::applicationState(), Qt::ApplicationActive);
        ticks_ = 0;
        timer_ = std::make_unique<FrameTimer>(clock_, [this](int) { ++ticks_; });
        driver_ = std::make_unique<FrameTimerDriver>(*timer_);
    }

    void cleanup() {
        driver_.reset();
        timer_.reset();
        window_.reset();
    }

    // Nobody tells the driver that the timer was switched: it notices at the next idle time.
    void ticksFromIdleTimeOnlyWhileEnabled() {
        QTest::qWait(kQuietSpell);
        QCOMPARE(ticks_, 0);
        QVERIFY(!driver_->polling());

        timer_->setEnabled(true);
        QTRY_VERIFY(ticks_ >= 5);

        timer_->setEnabled(false);
        QTRY_VERIFY(!driver_->polling());
        const int stopped = ticks_;
        QTest::qWait(kQuietSpell);
        QCOMPARE(ticks_, stopped);
    }

    void noTicksWhileAModalDialogIsOpen() {
        timer_->setEnabled(true);
        QTRY_VERIFY(ticks_ > 0);

        QDialog dialog(window_.get());
        int atOpen = -1;
        int atClose = -1;
        QTimer::singleShot(0, &dialog, [&] { atOpen = ticks_; });
        QTimer::singleShot(kQuietSpell, &dialog, [&] {
            atClose = ticks_;
            dialog.accept();
        });
        dialog.exec();

        QVERIFY(atOpen >= 0);
        QCOMPARE(atClose, atOpen);
        QTRY_VERIFY(ticks_ > atClose);
        // The dialog stood open for the quiet spell, give or take a pass of the event loop.
        QVERIFY(timer_->pauses().dialogOpen >= kQuietSpell / 2);
        QCOMPARE(timer_->pauses().anotherProgramActive, std::uint64_t{0});
    }

    void noTicksWhileAnotherProgramIsActive() {
        timer_->setEnabled(true);
        QTRY_VERIFY(ticks_ > 0);

        QProcess other;
        other.start(QStringLiteral("xlogo"), {});
        QVERIFY(other.waitForStarted());
        QProcess::execute(QStringLiteral("xdotool"),
                          {"search", "--sync", "--class", "XLogo", "windowactivate", "--sync"});
        QTRY_COMPARE(QGuiApplication::applicationState(), Qt::ApplicationInactive);
        const int inactive = ticks_;
        QTest::qWait(kQuietSpell);
        QCOMPARE(ticks_, inactive);

        other.kill();
        other.waitForFinished();
        window_->activateWindow();
        QTRY_COMPARE(QGuiApplication::applicationState(), Qt::ApplicationActive);
        QTRY_VERIFY(ticks_ > inactive);
        QVERIFY(timer_->pauses().anotherProgramActive >= kQuietSpell);
        QCOMPARE(timer_->pauses().dialogOpen, std::uint64_t{0});
    }

  private:
    std::unique_ptr<QWidget> window_;
    SteadyMillisecondClock clock_;
    int ticks_ = 0;
    std::unique_ptr<FrameTimer> timer_;
    std::unique_ptr<FrameTimerDriver> driver_;
};

}  // namespace bounce

QTEST_MAIN(bounce::FrameTimerDriverTest)
#include "window_frame_timer_driver_test.moc"
