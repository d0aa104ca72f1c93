// The projection window on a real X server: what its two drawing controls put on the screen,
// pixel by pixel, and how the window behaves as a window.
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include "app/projection_window_start.h"
#include "display/qt/projection_window.h"
#include "engine/stimulus_engine.h"
#include "moving_dots.h"
#include "profiles/bounce15.h"
#include "profiles/bounce3.h"
#include "profiles/bounce9.h"
#include "profiles/bouncewide.h"
#include "profiles/profile_fields.h"
#include "support/error_boxes.h"
#include "support/projection_window_seam.h"
#include "support/root_image.h"
#include "support/screen_check.h"
#include "support/screen_colours.h"
#include "support/x_window.h"

Q_DECLARE_METATYPE(const bounce::BuildProfile*)
Q_DECLARE_METATYPE(bounce::PresentMethod)

namespace bounce {
namespace {

using testing::closeThroughFrame;
using testing::errorBoxesDuring;
using testing::RootImage;
using testing::screenDiffers;
using testing::settle;
using testing::ShownField;
using testing::xWindowTitle;

constexpr DeviceColour kRawWhite = 0x00FFFFFF;
constexpr int kScreenTimeout = 5000;

QRect placeOf(const DrawingControl& control) {
    return QRect(control.left(), control.top(), control.width(), control.height());
}

// Both fields as the screen must show them, DXDraw2 above DXDraw1.
std::vector<ShownField> bothFields(TProjektionsfenster& window) {
    return {{placeOf(window.DXDraw1()), &window.DXDraw1().surface()},
            {placeOf(window.DXDraw2()), &window.DXDraw2().surface()}};
}

void fillAndPresent(DrawingControl& control, DeviceColour value) {
    FillSurface(control, value);
    PresentSurface(control);
}

// A colour as the colour dialogs deliver it, 0x00BBGGRR, bits above 23 ignored: so clNone as a
// key is white.
Rgb rgbOf(Colour colour) {
    const auto value = static_cast<std::uint32_t>(colour);
    return Rgb{static_cast<std::uint8_t>(value & 0xFFu),
               static_cast<std::uint8_t>((value >> 8) & 0xFFu),
               static_cast<std::uint8_t>((value >> 16) & 0xFFu)};
}

// The fill under the pictures: no picture has this colour, at any depth.
constexpr Rgb kUnderPictures{0x60, 0x40, 0x20};

// The first pixel of `field` on `screen` that is not what the screen of `depth` must show with
// `item` drawn at (-offset.x, -offset.y) over kUnderPictures: the picture's colour where the
// picture lies and is not keyed, the fill elsewhere. Pixels inside `hidden` (client coordinates)
// lie under another field and are left out. Empty when there is none.
std::string pictureDifference(const RootImage& screen, QPoint clientOrigin, QRect field,
                              QRect hidden, int depth, const PictureListItem& item, QPoint offset) {
    const Picture& picture = item.picture;
    const auto shown = [depth](Rgb rgb) { return testing::screenValue(depth, rgb).value(); };
    const std::uint32_t key = shown(rgbOf(item.drawing.transparentColor));
    const std::uint32_t fill = shown(kUnderPictures);
    for (int y = 0; y < field.height(); ++y) {
        for (int x = 0; x < field.width(); ++x) {
            const QPoint inClient = field.topLeft() + QPoint(x, y);
            if (hidden.contains(inClient)) {
                continue;
            }
            const QPoint inPicture = QPoint(x, y) + offset;
            std::uint32_t expected = fill;
            if (inPicture.x() < picture.width && inPicture.y() < picture.height) {
                const std::uint32_t colour = shown(picture.at(inPicture.x(), inPicture.y()));
                expected = item.drawing.transparent && colour == key ? fill : colour;
            }
            const std::uint32_t actual = screen.raw(clientOrigin + inClient);
            if (actual != expected) {
                return "picture pixel (" + std::to_string(inPicture.x()) + ", " +
                       std::to_string(inPicture.y()) + ") at field pixel (" + std::to_string(x) +
                       ", " + std::to_string(y) + ") is " + std::to_string(actual) + ", not " +
                       std::to_string(expected);
            }
        }
    }
    return {};
}

}  // namespace

class ProjectionWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void profiles_data() {
        QTest::addColumn<const BuildProfile*>("profile");
        QTest::newRow("bounce9") << &bounce9Profile;
        QTest::newRow("bounce3") << &bounce3Profile;
        QTest::newRow("bouncewide") << &bouncewideProfile;
    }

    void opensMaximisedBlackWithBothFieldsSetUp_data() { profiles_data(); }
    void opensMaximisedBlackWithBothFieldsSetUp() {
        QFETCH(const BuildProfile*, profile);
        TProjektionsfenster window(projectionFields(profile->fields));
        window.showMaximisedAndSetUp();

        QVERIFY(window.DXDraw1().isSetUp());
        QVERIFY(window.DXDraw2().isSetUp());
        QVERIFY(window.isMaximized());
        QCOMPARE(xWindowTitle(window.winId()), QStringLiteral("Projektionsfenster"));
        const auto* scrollArea = window.findChild<QScrollArea*>();
        QVERIFY(!scrollArea->horizontalScrollBar()->isVisible());
        QVERIFY(!scrollArea->verticalScrollBar()->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!screenDiffers(window, {}), kScreenTimeout);
        settle();
        const auto difference = screenDiffers(window, {});
        QVERIFY2(!difference, difference.value_or("").c_str());
    }

    // Frames of a run with moving dots over the random field: everything the frame step drew
    // into the surfaces is on the screen, every pixel at its place, on the server's blank
    // clock and on the software clock that stands in where a server has none.
    void framesOfARunReachTheScreenExactly_data() {
        QTest::addColumn<const BuildProfile*>("profile");
        QTest::addColumn<PresentMethod>("method");
        for (const BuildProfile* profile : {&bounce9Profile, &bounce3Profile, &bouncewideProfile}) {
            const QByteArray name(profile->version.name.data(),
                                  static_cast<qsizetype>(profile->version.name.size()));
            QTest::newRow(name) << profile << PresentMethod::Present;
            QTest::newRow(name + "/fallback") << profile << PresentMethod::Fallback;
        }
    }
    void framesOfARunReachTheScreenExactly() {
        QFETCH(const BuildProfile*, profile);
        QFETCH(PresentMethod, method);
        TProjektionsfenster window(projectionFields(profile->fields), {.method = method});
        window.showMaximisedAndSetUp();
        QCOMPARE(ProjectionWindowSeam::presentMethod(window), method);
        OperatorChoices choices = testing::movingDots(profile->switches.directionSet);
        StimulusEngine engine(*profile, window.fields());

        choices.startButtonCaption = engine.ToggleRun(choices).startButtonCaption;
        const StimulusState start = engine.state();
        for (int frame = 0; frame < 7; ++frame) {
            engine.DXTimer1Timer(1);
        }

        QVERIFY(engine.state().left.x != start.left.x || engine.state().left.y != start.left.y);
        auto difference = screenDiffers(window, bothFields(window));
        QVERIFY2(!difference, difference.value_or("").c_str());

        // A stop fills both fields black and presents them.
        engine.ToggleRun(choices);
        difference = screenDiffers(window, {});
        QVERIFY2(!difference, difference.value_or("").c_str());
    }

    // Every picture of every deliverable, drawn over a filled field, reaches the screen in the
    // colours the screen's depth gives it, computed here from the picture's 24-bit colours;
    // a keyed picture leaves the fill exactly where the depth shows its colour as the key's.
    // Pictures larger than a field are drawn at offsets until each of their pixels was shown.
    void everyPictureReachesTheScreenInTheScreensColours_data() {
        QTest::addColumn<const BuildProfile*>("profile");
        QTest::newRow("bounce9") << &bounce9Profile;
        QTest::newRow("bounce15") << &bounce15Profile;
        QTest::newRow("bounce3") << &bounce3Profile;
        QTest::newRow("bouncewide") << &bouncewideProfile;
    }
    void everyPictureReachesTheScreenInTheScreensColours() {
        QFETCH(const BuildProfile*, profile);
        TProjektionsfenster window(projectionFields(profile->fields));
        window.showMaximisedAndSetUp();
        const int depth = RootImage::grab().depth();
        QVERIFY2(testing::screenValue(depth, kUnderPictures).has_value(),
                 qPrintable(QStringLiteral("no colours known for depth %1").arg(depth)));
        DrawingControl& left = window.DXDraw1();
        DrawingControl& right = window.DXDraw2();
        // The fill as the dialogs would give it, 0x00BBGGRR.
        const Colour under =
            kUnderPictures.blue << 16 | kUnderPictures.green << 8 | kUnderPictures.red;
        const PictureList& list = window.DXImageList1();
        for (int index = 0; index < list.count(); ++index) {
            const PictureListItem& item = list.item(index);
            for (int oy = 0; oy < item.picture.height; oy += left.height()) {
                for (int ox = 0; ox < item.picture.width; ox += left.width()) {
                    for (DrawingControl* control : {&left, &right}) {
                        FillSurface(*control, ToDeviceColor(*control, under));
                        DrawPicture(control->pictureList(), index, *control, -ox, -oy, 0);
                        PresentSurface(*control);
                    }
                    const RootImage screen = RootImage::grab();
                    const QPoint origin = testing::clientAreaOnScreen(window).origin;
                    // In bouncewide the right field lies above the left one's last column.
                    for (const auto& [field, hidden] : {std::pair{placeOf(left), placeOf(right)},
                                                        std::pair{placeOf(right), QRect()}}) {
                        const std::string difference = pictureDifference(
                            screen, origin, field, hidden, depth, item, QPoint(ox, oy));
                        QVERIFY2(difference.empty(),
                                 qPrintable(QStringLiteral("picture %1: %2")
                                                .arg(index)
                                                .arg(QString::fromStdString(difference))));
                    }
                }
            }
        }
    }

    // A run counts its own presents, and its stop sums them up in one line: here five frame
    // steps of two presents each, and the two presents of the stop.
    void aRunSumsUpItsTimingInOneLine() {
        TProjektionsfenster window(projectionFields(bounce9Profile.fields));
        window.showMaximisedAndSetUp();
        OperatorChoices choices = testing::movingDots(bounce9Profile.switches.directionSet);
        StimulusEngine engine(bounce9Profile, window.fields());
        PresentSurface(window.DXDraw1());

        choices.startButtonCaption = engine.ToggleRun(choices).startButtonCaption;
        window.startTimedRun();
        for (int frame = 0; frame < 5; ++frame) {
            engine.DXTimer1Timer(1);
        }
        engine.ToggleRun(choices);
        const QString line = QString::fromStdString(window.endTimedRun());

        const QRegularExpression expected(
            QStringLiteral("^run: 5 frame steps, 12 presents, [0-9]+ late, [0-9]+\\.[0-9]{2} Hz, "
                           "present \\(clock not checked: the mode gives no rate\\)$"));
        QVERIFY2(expected.match(line).hasMatch(), qPrintable(line));
        const PresentRecord& last = window.presentLog().newest(0);
        QCOMPARE(last.field, Field::Right);
        QVERIFY(last.completedMsc >= last.targetMsc);
    }

    // In bouncewide the fields share the client column 512, where DXDraw2 lies above DXDraw1,
    // whichever of them was presented last.
    void sharedColumnShowsDXDraw2() {
        TProjektionsfenster window(projectionFields(bouncewideProfile.fields));
        window.showMaximisedAndSetUp();
        fillAndPresent(window.DXDraw2(), ToDeviceColor(window.DXDraw2(), clRed));
        fillAndPresent(window.DXDraw1(), kRawWhite);

        const RootImage screen = RootImage::grab();
        const auto client = testing::clientAreaOnScreen(window);
        const DeviceColour red = ToDeviceColor(window.DXDraw2(), clRed);
        for (int y = 8; y < 8 + 705; ++y) {
            QCOMPARE(screen.raw(client.origin + QPoint(512, y)), red);
            QCOMPARE(screen.raw(client.origin + QPoint(511, y)),
                     kRawWhite & significantBits(window.DXDraw1().surface().format()));
        }
        const auto difference = testing::differenceFrom(screen, client, bothFields(window));
        QVERIFY2(!difference, difference.value_or("").c_str());
    }

    // A fill alone changes nothing on the screen; when the window system asks for the field
    // again after another window covered it, the field shows its current surface.
    void uncoveredFieldShowsItsCurrentSurface() {
        TProjektionsfenster window(projectionFields(bounce9Profile.fields));
        window.showMaximisedAndSetUp();
        // Whatever the window manager still does to the new window is done before the check
        // that a fill alone changes nothing.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(!screenDiffers(window, {}));
        fillAndPresent(window.DXDraw1(), kRawWhite);
        fillAndPresent(window.DXDraw2(), kRawWhite);
        const Surface white = window.DXDraw1().surface();

        FillSurface(window.DXDraw1(), 0);
        settle();
        auto difference = screenDiffers(
            window, {{placeOf(window.DXDraw1()), &white}, {placeOf(window.DXDraw2()), &white}});
        QVERIFY2(!difference, difference.value_or("").c_str());

        QWidget cover;
        cover.setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        const auto client = testing::clientAreaOnScreen(window);
        cover.setGeometry(QRect(client.origin + QPoint(250, 400), QSize(300, 300)));
        cover.show();
        QVERIFY(QTest::qWaitForWindowExposed(&cover));
        cover.hide();

        QTRY_VERIFY_WITH_TIMEOUT(!screenDiffers(window, bothFields(window)), kScreenTimeout);
    }

    // Resources the server no longer has (here the pixmap of DXDraw2, freed by another
    // client) are noticed at the next present, made anew by the next IsDrawable, and the field
    // starts black, as after any loss; then it draws as before.
    void lostPixmapIsRestored() {
        TProjektionsfenster window(projectionFields(bounce9Profile.fields));
        window.showMaximisedAndSetUp();
        fillAndPresent(window.DXDraw1(), kRawWhite);
        fillAndPresent(window.DXDraw2(), kRawWhite);
        const Surface white = window.DXDraw1().surface();
        const std::uint32_t lostPixmap = ProjectionWindowSeam::pixmapOf(window, window.DXDraw2());

        testing::freePixmap(lostPixmap);
        PresentSurface(window.DXDraw2());
        QVERIFY(IsDrawable(window.DXDraw1()));
        QVERIFY(IsDrawable(window.DXDraw2()));
        QVERIFY(ProjectionWindowSeam::pixmapOf(window, window.DXDraw2()) != lostPixmap);
        const Surface black(white.format(), white.width(), white.height());
        QTRY_VERIFY_WITH_TIMEOUT(!screenDiffers(window, {{placeOf(window.DXDraw1()), &white},
                                                         {placeOf(window.DXDraw2()), &black}}),
                                 kScreenTimeout);

        fillAndPresent(window.DXDraw2(), kRawWhite);
        const auto difference = screenDiffers(window, bothFields(window));
        QVERIFY2(!difference, difference.value_or("").c_str());
    }

    // A control larger than an X window can be can't be set up: the error box says why, the
    // control stays not set up, and the other field works on.
    void failedSetUpIsReportedAndTheOtherFieldWorks() {
        BuildProfile oversized = bounce9Profile;
        oversized.fields.draw2.width = 40000;
        TProjektionsfenster window(projectionFields(oversized.fields));

        const QStringList boxes = errorBoxesDuring([&window] { showProjectionWindow(window); });

        QCOMPARE(boxes.size(), 1);
        QVERIFY2(boxes[0].startsWith(QString::fromUtf8(
                     "Tarvo: Der X-Server kann kein Bild von 40000 x 165 Pixeln")),
                 qPrintable(boxes[0]));
        QVERIFY(window.DXDraw1().isSetUp());
        QVERIFY(!window.DXDraw2().isSetUp());
        QVERIFY(window.isVisible());
        fillAndPresent(window.DXDraw1(), kRawWhite);
        fillAndPresent(window.DXDraw2(), kRawWhite);
        QTRY_VERIFY_WITH_TIMEOUT(
            !screenDiffers(window, {{placeOf(window.DXDraw1()), &window.DXDraw1().surface()}}),
            kScreenTimeout);
    }

    void closingThroughTheFrameOnlyHides() {
        TProjektionsfenster window(projectionFields(bounce9Profile.fields));
        window.showMaximisedAndSetUp();
        QSignalSpy lastWindowClosed(qApp, &QGuiApplication::lastWindowClosed);

        closeThroughFrame(window.winId());

        QTRY_VERIFY(window.isHidden());
        QCOMPARE(lastWindowClosed.count(), 0);
        QVERIFY(IsDrawable(window.DXDraw1()));
    }

    // Scroll bars appear only while the client area is smaller than the fields' extent of
    // 765 x 615 pixels.
    void scrollBarsOnlyOnASmallerClientArea() {
        TProjektionsfenster window(projectionFields(bounce9Profile.fields));
        window.showMaximisedAndSetUp();
        window.showNormal();
        const auto* scrollArea = window.findChild<QScrollArea*>();

        window.resize(700, 500);
        QTRY_VERIFY(scrollArea->horizontalScrollBar()->isVisible());
        QTRY_VERIFY(scrollArea->verticalScrollBar()->isVisible());
        window.resize(800, 650);
        QTRY_VERIFY(!scrollArea->horizontalScrollBar()->isVisible());
        QTRY_VERIFY(!scrollArea->verticalScrollBar()->isVisible());
    }

    // Restored from the maximised state, the window takes a client area of 591 x 321, centred.
    void restoredWindowTakes591By321Centred() {
        TProjektionsfenster window(projectionFields(bounce9Profile.fields));
        window.showMaximisedAndSetUp();

        window.showNormal();

        QTRY_COMPARE(window.size(), QSize(591, 321));
        const QPoint offset =
            window.geometry().center() - window.screen()->availableGeometry().center();
        // The window manager's frame may shift the client area by its own width.
        QVERIFY2(
            offset.manhattanLength() <= 40,
            qPrintable(QStringLiteral("off centre by %1, %2").arg(offset.x()).arg(offset.y())));
    }
};

}  // namespace bounce

QTEST_MAIN(bounce::ProjectionWindowTest)
#include "window_projection_window_test.moc"
