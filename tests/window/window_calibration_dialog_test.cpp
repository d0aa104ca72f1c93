// The calibration dialog driving the real projection window: what each button does to the
// two fields on the screen, and the dialog's own form.
#include <QFontInfo>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <memory>

#include "display/qt/projection_window.h"
#include "display/qt/window_frame.h"
#include "profiles/bounce9.h"
#include "profiles/profile_fields.h"
#include "support/screen_check.h"
#include "support/screen_colours.h"
#include "support/x_window.h"
#include "ui/calibration_dialog.h"

namespace bounce {
namespace {

using testing::RootImage;
using testing::screenDiffers;
using testing::ShownField;

constexpr int kScreenTimeout = 5000;
// Where bounce9 puts its fields at start-up.
constexpr QPoint kStart1(297, 450);
constexpr QPoint kStart2(600, 450);

QRect placeOf(const DrawingControl& control) {
    return QRect(control.left(), control.top(), control.width(), control.height());
}

}  // namespace

class CalibrationDialogTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { depth_ = RootImage::grab().depth(); }

    void init() {
        window_ = std::make_unique<TProjektionsfenster>(projectionFields(bounce9Profile.fields));
        window_->showMaximisedAndSetUp();
        dialog_ = std::make_unique<TMonitoreichen>(window_->fields());
    }

    void cleanup() {
        dialog_.reset();
        window_.reset();
    }

    void showingLightsBothFieldsWhiteAtTheirPlaces() {
        dialog_->show();

        QVERIFY(!dialog_->isModal());
        expectScreen(white());
    }

    void tenClicksOnRightMoveBothFieldsTenPixels() {
        dialog_->show();
        expectScreen(white());

        for (int click = 0; click < 10; ++click) {
            QTest::mouseClick(dialog_->BitBtn7, Qt::LeftButton);
        }

        QCOMPARE(QPoint(draw1().left(), draw1().top()), kStart1 + QPoint(10, 0));
        QCOMPARE(QPoint(draw2().left(), draw2().top()), kStart2 + QPoint(10, 0));
        // The strips the fields left are black again.
        expectScreen(white());
    }

    void eachArrowMovesBothFieldsOnePixelPerClick_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QPoint>("step");
        QTest::newRow("<") << "BitBtn4" << QPoint(-1, 0);
        QTest::newRow("V") << "BitBtn5" << QPoint(0, 1);
        QTest::newRow("A") << "BitBtn8" << QPoint(0, -1);
        QTest::newRow(">") << "BitBtn7" << QPoint(1, 0);
    }
    void eachArrowMovesBothFieldsOnePixelPerClick() {
        QFETCH(QString, button);
        QFETCH(QPoint, step);
        dialog_->show();

        for (int click = 0; click < 3; ++click) {
            QTest::mouseClick(dialog_->findChild<QPushButton*>(button), Qt::LeftButton);
        }

        QCOMPARE(QPoint(draw1().left(), draw1().top()), kStart1 + 3 * step);
        QCOMPARE(QPoint(draw2().left(), draw2().top()), kStart2 + 3 * step);
        expectScreen(white());
    }

    void okBlanksBothFieldsAndHides() {
        dialog_->show();
        expectScreen(white());

        QTest::mouseClick(dialog_->Button1, Qt::LeftButton);

        QVERIFY(dialog_->isHidden());
        expectScreen(black());
    }

    void closeBoxOnlyHidesAndLeavesTheFieldsWhite() {
        dialog_->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog_.get()));

        // Escape does nothing: the form has no cancel button.
        QTest::keyClick(dialog_.get(), Qt::Key_Escape);
        QVERIFY(dialog_->isVisible());

        testing::closeThroughFrame(dialog_->winId());

        QTRY_VERIFY(dialog_->isHidden());
        testing::settle();
        expectScreen(white());
    }

    void showingAgainAfterOkLightsTheFieldsAgain() {
        dialog_->show();
        // As an operator would, click only once the dialog is on the screen.
        QVERIFY(QTest::qWaitForWindowExposed(dialog_.get()));
        QTest::mouseClick(dialog_->Button1, Qt::LeftButton);
        expectScreen(black());

        dialog_->show();

        expectScreen(white());
    }

    void formHasItsSizeButtonsAndTabOrder() {
        QCOMPARE(dialog_->objectName(), QStringLiteral("Monitoreichen"));
        QCOMPARE(dialog_->windowTitle(), QStringLiteral("Monitor eichen"));
        QCOMPARE(dialog_->size(), QSize(151, 164));
        QCOMPARE(QFontInfo(dialog_->font()).pixelSize(), 11);
        struct Expected {
            QPushButton* button;
            const char* name;
            const char* caption;
            QRect place;
        };
        const Expected buttons[] = {
            {dialog_->BitBtn4, "BitBtn4", "<", QRect(16, 40, 25, 25)},
            {dialog_->BitBtn5, "BitBtn5", "V", QRect(64, 64, 25, 25)},
            {dialog_->BitBtn8, "BitBtn8", "A", QRect(64, 24, 25, 25)},
            {dialog_->Button1, "Button1", "OK", QRect(16, 112, 121, 33)},
            {dialog_->BitBtn7, "BitBtn7", ">", QRect(112, 40, 25, 25)},
        };
        for (const Expected& expected : buttons) {
            QCOMPARE(expected.button->objectName(), QString::fromUtf8(expected.name));
            QCOMPARE(expected.button->text(), QString::fromUtf8(expected.caption));
            QCOMPARE(expected.button->geometry(), expected.place);
            QVERIFY(!expected.button->isDefault());
        }
        // Tab runs through the buttons in the order of the list above.
        dialog_->show();
        QVERIFY(QTest::qWaitForWindowActive(dialog_.get()));
        QCOMPARE(QApplication::focusWidget(), dialog_->BitBtn4);
        for (std::size_t next = 1; next < std::size(buttons); ++next) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), buttons[next].button);
        }
    }

    void firstShowingIsCentredAndLaterOnesWhereItWas() {
        dialog_->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog_.get()));
        const QPoint offset =
            dialog_->frameGeometry().center() - dialog_->screen()->availableGeometry().center();
        // The window manager's frame may shift the dialog by its own width.
        QVERIFY2(
            offset.manhattanLength() <= 40,
            qPrintable(QStringLiteral("off centre by %1, %2").arg(offset.x()).arg(offset.y())));

        dialog_->move(100, 120);
        QTRY_COMPARE(dialog_->pos(), QPoint(100, 120));
        dialog_->hide();
        dialog_->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog_.get()));

        QCOMPARE(dialog_->pos(), QPoint(100, 120));
    }

  private:
    DrawingControl& draw1() { return window_->DXDraw1(); }
    DrawingControl& draw2() { return window_->DXDraw2(); }

    // White as the screen's depth has it, whatever raw value the program fills with.
    Surface white() { return filled(testing::screenValue(depth_, Rgb{255, 255, 255}).value_or(0)); }
    Surface black() { return filled(0); }
    Surface filled(DeviceColour value) {
        Surface surface(draw1().surface().format(), draw1().width(), draw1().height());
        surface.fill(value);
        return surface;
    }

    // Both fields show `image` at the controls' current places, and the rest is black.
    void expectScreen(const Surface& image) {
        const std::vector<ShownField> fields{{placeOf(draw1()), &image},
                                             {placeOf(draw2()), &image}};
        // The dialog, centred on the screen, lies in front of part of the client area; its
        // frame is known only once the window manager has put it on the screen. Qt may not
        // have heard of that frame yet when the window manager framed the dialog in place, so
        // the frame the X server has counts too.
        const auto covered = [this] {
            std::vector<QRect> rects;
            if (dialog_->isVisible()) {
                const qreal ratio = dialog_->devicePixelRatioF();
                rects.push_back(QRect(dialog_->frameGeometry().topLeft() * ratio,
                                      dialog_->frameGeometry().size() * ratio));
                if (const std::optional<QRect> frame = announcedFrame(*dialog_)) {
                    rects.push_back(*frame);
                }
            }
            return rects;
        };
        std::optional<std::string> difference;
        QTRY_VERIFY2_WITH_TIMEOUT(!(difference = screenDiffers(*window_, fields, covered())),
                                  difference.value_or("").c_str(), kScreenTimeout);
    }

    std::unique_ptr<TProjektionsfenster> window_;
    std::unique_ptr<TMonitoreichen> dialog_;
    int depth_ = 0;
};

}  // namespace bounce

QTEST_MAIN(bounce::CalibrationDialogTest)
#include "window_calibration_dialog_test.moc"
