// The projection window on Xorg's dummy driver (scripts/with-xorg-dummy): each run's start finds
// the display under the window as RandR has it then. A change of mode between two runs is seen
// at the second one's start, and a window on no display is paced by the software clock.
#include <QProcess>
#include <QTest>

#include "display/decimal_text.h"
#include "display/drawing_control.h"
#include "display/qt/projection_window.h"
#include "profiles/bounce9.h"
#include "profiles/profile_fields.h"
#include "support/projection_window_seam.h"

namespace bounce {
namespace {

// Sets the dummy output as xrandr does for a person at the desktop.
void xrandr(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral("xrandr"),
                  QStringList{QStringLiteral("--output"), QStringLiteral("DUMMY0")} + arguments);
    QVERIFY(process.waitForFinished(10000));
    QCOMPARE(process.exitCode(), 0);
}

}  // namespace

class DisplayChangeTest : public QObject {
    Q_OBJECT

  private slots:
    void cleanup() { xrandr({QStringLiteral("--mode"), QStringLiteral("1280x1024_75.00")}); }

    void aModeChangeIsSeenAtTheNextRunsStart() {
        TProjektionsfenster window(projectionFields(bounce9Profile.fields));
        window.showMaximisedAndSetUp();

        window.startTimedRun();
        window.endTimedRun();
        QCOMPARE(QString::fromStdString(window.runClock().display.output), "DUMMY0");
        QCOMPARE(QString::fromStdString(window.runClock().display.mode), "1280x1024_75.00");
        QCOMPARE(decimalText(window.runClock().display.modeHz, 2), "74.90");
        QCOMPARE(window.runClock().clock, PacingClock::SoftwareNotDisplays);

        // The dummy driver's built-in 1024x768 mode at 60.00 Hz (65 MHz over 1344 x 806).
        xrandr({QStringLiteral("--mode"), QStringLiteral("1024x768"), QStringLiteral("--rate"),
                QStringLiteral("60")});
        window.startTimedRun();
        window.endTimedRun();
        QCOMPARE(QString::fromStdString(window.runClock().display.mode), "1024x768");
        QCOMPARE(decimalText(window.runClock().display.modeHz, 2), "60.00");
        QCOMPARE(window.runClock().display.width, 1024);
    }

    // A mode change during a run is followed as a display that went away is: the rest of the
    // run is paced by the software clock at the new mode's rate, and the stop line says why.
    void aModeChangeDuringARunIsFollowed() {
        TProjektionsfenster window(projectionFields(bounce9Profile.fields));
        window.showMaximisedAndSetUp();
        window.startTimedRun();
        PresentSurface(window.DXDraw1());
        QCOMPARE(window.runClock().clock, PacingClock::SoftwareNotDisplays);

        xrandr({QStringLiteral("--mode"), QStringLiteral("1024x768"), QStringLiteral("--rate"),
                QStringLiteral("60")});
        // The change is seen once RandR's notification has come, with a present after it.
        QTRY_VERIFY((PresentSurface(window.DXDraw1()), PresentSurface(window.DXDraw2()),
                     window.runClock().clock == PacingClock::SoftwareModeChanged));
        const std::string line = window.endTimedRun();
        QCOMPARE(decimalText(window.runClock().display.modeHz, 2), "60.00");
        QCOMPARE(decimalText(window.runClock().softwareHz, 2), "60.00");
        QVERIFY2(line.ends_with(" 60.00 Hz, software clock (the display's mode changed during the "
                                "run)"),
                 line.c_str());

        // The next run's start judges the clock afresh, against the new mode.
        window.startTimedRun();
        window.endTimedRun();
        QVERIFY(window.runClock().clock != PacingClock::SoftwareModeChanged);
        QCOMPARE(window.runClock().display.mode, std::string("1024x768"));
    }

    void aWindowOnNoDisplayIsPacedByTheSoftwareClock() {
        TProjektionsfenster window(projectionFields(bounce9Profile.fields));
        window.showMaximisedAndSetUp();
        xrandr({QStringLiteral("--off")});
        window.startTimedRun();
        window.endTimedRun();
        QVERIFY(!window.runClock().display.onDisplay);
        QCOMPARE(window.runClock().clock, PacingClock::SoftwareNoCrtc);
        QCOMPARE(ProjectionWindowSeam::presentMethod(window), PresentMethod::Fallback);
    }
};

}  // namespace bounce

QTEST_MAIN(bounce::DisplayChangeTest)
#include "window_display_change_test.moc"
