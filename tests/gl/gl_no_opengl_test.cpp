// The projection window on a display that offers no OpenGL at all (run with
// QT_XCB_GL_INTEGRATION=none): each control reports in an error box and stays not set up,
// and the program goes on with a black window.
#include <QTest>

#include "display/window/projection_window.h"
#include "profiles/bounce9.h"
#include "support/error_boxes.h"
#include "support/screen_check.h"

namespace bounce {

class NoOpenGlTest : public QObject {
    Q_OBJECT

  private slots:
    void eachControlReportsAndTheWindowStays() {
        TProjektionsfenster window(bounce9Profile);

        const QStringList boxes =
            testing::errorBoxesDuring([&window] { window.showMaximisedAndSetUp(); });

        const QString reason = QStringLiteral("Tarvo: OpenGL is not available on this display.");
        QCOMPARE(boxes, QStringList({reason, reason}));
        QVERIFY(!window.DXDraw1().isSetUp());
        QVERIFY(!window.DXDraw2().isSetUp());
        QVERIFY(window.isVisible());
        QVERIFY(!IsDrawable(window.DXDraw1()));
        FillSurface(window.DXDraw1(), 0x00FFFFFF);
        PresentSurface(window.DXDraw1());
        testing::settle();
        const auto difference = testing::screenDiffers(window, {});
        QVERIFY2(!difference, difference.value_or("").c_str());
    }
};

}  // namespace bounce

QTEST_MAIN(bounce::NoOpenGlTest)
#include "gl_no_opengl_test.moc"
