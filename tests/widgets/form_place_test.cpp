// On a screen too small for a form's own place the form is moved just enough to lie on
// the screen; a form larger than the screen keeps its caption and close box on it.
#include <QtTest>

#include "ui/form_layout.h"

namespace bounce {

class FormPlaceTest : public QObject {
    Q_OBJECT

  private slots:
    void placeOnScreen_data() {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QPoint>("place");
        // The panel of the full builds, 176 x 421 with a window manager's frame, at 836, 201.
        const QRect panel(836, 201, 176, 421);
        QTest::newRow("fits at its own place")
            << panel << QRect(0, 0, 1280, 1024) << QPoint(836, 201);
        QTest::newRow("exactly fits") << panel << QRect(0, 0, 1012, 622) << QPoint(836, 201);
        QTest::newRow("too narrow by one") << panel << QRect(0, 0, 1011, 1024) << QPoint(835, 201);
        QTest::newRow("640 x 480") << panel << QRect(0, 0, 640, 480) << QPoint(464, 59);
        QTest::newRow("below a top panel")
            << QRect(836, 10, 176, 421) << QRect(0, 30, 1280, 994) << QPoint(836, 30);
        // The properties dialog, 262 x 601, is taller than a 480 screen: its top stays on it.
        QTest::newRow("taller than the screen")
            << QRect(241, 77, 262, 601) << QRect(0, 0, 640, 480) << QPoint(241, 0);
        QTest::newRow("wider than the screen")
            << QRect(100, 0, 700, 100) << QRect(0, 0, 640, 480) << QPoint(0, 0);
        QTest::newRow("left of the screen")
            << QRect(-50, -20, 100, 100) << QRect(0, 0, 640, 480) << QPoint(0, 0);
    }
    void placeOnScreen() {
        QFETCH(QRect, frame);
        QFETCH(QRect, area);
        QFETCH(QPoint, place);
        QCOMPARE(bounce::placeOnScreen(frame, area), place);
    }
};

}  // namespace bounce

QTEST_APPLESS_MAIN(bounce::FormPlaceTest)
#include "form_place_test.moc"
