// The operator's words for each reason a stimulus field could not be set up.
#include <QtTest>
#include <string>

#include "app/set_up_texts.h"
#include "display/field_output.h"

namespace bounce {

// Qt Test pairs each test slot with the slot of the same name ending in _data and runs the check
// once for every row that slot adds.
class SetUpTextsTest : public QObject {
    Q_OBJECT

  private slots:
    void eachReasonInTheOperatorsWords_data() {
        QTest::addColumn<int>("reason");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("depth");
        QTest::addColumn<QString>("expected");
        // The values must be streamed in the order and with the types of the columns above. The
        // reason therefore goes in as an int and is cast back in the check.
        const auto row = [](const char* name, SetUpFailure reason, SetUpFigures figures,
                            const char* expected) {
            QTest::newRow(name) << static_cast<int>(reason) << figures.width << figures.height
                                << figures.depth << QString::fromUtf8(expected);
        };
        row("no connection", SetUpFailure::NoConnection, {},
            "Keine Verbindung zum X-Server für die Stimulusfelder.");
        row("connection lost", SetUpFailure::ConnectionLost, {},
            "Die Verbindung zum X-Server ist abgebrochen.");
        // Only the figures that the text names are set: 40000 and 165 must come back as "40000 x
        // 165".
        row("too large", SetUpFailure::TooLarge, {.width = 40000, .height = 165},
            "Der X-Server kann kein Bild von 40000 x 165 Pixeln für das Stimulusfeld anlegen.");
        row("window missing", SetUpFailure::WindowMissing, {},
            "Das Fenster des Stimulusfelds ist auf dem X-Server nicht zu finden.");
        // Here the text depends on the depth alone, so 8 must come back as "8 Bit".
        row("unsupported depth", SetUpFailure::UnsupportedDepth, {.depth = 8},
            "Die Stimulusfelder können in einem Fenster mit 8 Bit Farbtiefe nicht Pixel für "
            "Pixel gezeigt werden.");
        row("no blank events", SetUpFailure::NoBlankEvents, {},
            "Der X-Server meldet dem Stimulusfeld seine Bildwechsel nicht.");
        row("not shown", SetUpFailure::NotShown, {},
            "Der Wayland-Compositor zeigt das Stimulusfeld nicht.");
        row("compositor lost", SetUpFailure::CompositorLost, {},
            "Die Verbindung zum Wayland-Compositor ist abgebrochen.");
    }

    void eachReasonInTheOperatorsWords() {
        QFETCH(int, reason);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, depth);
        QFETCH(QString, expected);
        // All three figures are passed for every reason; a row given {} hands on whatever
        // SetUpFigures starts with.
        const SetUpError error(static_cast<SetUpFailure>(reason),
                               {.width = width, .height = height, .depth = depth});
        // Both sides are decoded from UTF-8, so the umlauts are compared as characters.
        QCOMPARE(QString::fromUtf8(setUpText(error)), expected);
    }
};

}  // namespace bounce

// No application object is created, so the texts are checked without a display.
QTEST_APPLESS_MAIN(bounce::SetUpTextsTest)
#include "set_up_texts_test.moc"
