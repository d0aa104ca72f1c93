// The forms at a desktop's scale of 2, as on a monitor of 192 pixels per inch: every control
// twice its layout's size at twice its place, the captions twice as tall, and each caption
// whole inside its control.
#include <QAbstractButton>
#include <QtTest>

#include "expected_deliverables.h"
#include "form_checks.h"
#include "panel_rig.h"
#include "ui/form_scale.h"

Q_DECLARE_METATYPE(const bounce::testing::ExpectedDeliverable*)

namespace bounce {

using testing::ExpectedDeliverable;
using testing::ExpectedForm;

namespace {

QRect doubled(const QRect& layout) {
    return {layout.left() * 2, layout.top() * 2, layout.width() * 2, layout.height() * 2};
}

// The controls of `form` that stand elsewhere than twice their layout, in words.
QStringList misplaced(const QWidget& form, const ExpectedForm& expected) {
    QStringList wrong;
    for (const testing::ExpectedControl& control : expected.controls) {
        const QString name =
            QString::fromUtf8(control.name.data(), static_cast<qsizetype>(control.name.size()));
        const auto* widget = form.findChild<const QWidget*>(name);
        if (widget == nullptr) {
            wrong << name + ": missing";
        } else if (widget->geometry() != doubled(testing::geometryOf(control))) {
            wrong << name;
        }
    }
    return wrong;
}

// The buttons of `form` whose caption, without its "&", is wider than the button leaves it.
QStringList cutCaptions(const QWidget& form) {
    QStringList cut;
    for (const QAbstractButton* button : form.findChildren<const QAbstractButton*>()) {
        const QString caption = button->text().remove(QLatin1Char('&'));
        if (button->fontMetrics().horizontalAdvance(caption) > button->width() - 8) {
            cut << button->objectName();
        }
    }
    return cut;
}

}  // namespace

class FormScaleTest : public QObject {
    Q_OBJECT

  private slots:
    void init() { setFormScale(2.0); }
    void cleanup() { setFormScale(1.0); }

    void formsTakeTwiceTheirLayout_data() {
        QTest::addColumn<const ExpectedDeliverable*>("deliverable");
        for (const ExpectedDeliverable& deliverable : testing::kExpectedDeliverables) {
            QTest::newRow(deliverable.name.data()) << &deliverable;
        }
    }

    void formsTakeTwiceTheirLayout() {
        QFETCH(const ExpectedDeliverable*, deliverable);
        testing::PanelRig rig(*deliverable->profile);
        QCOMPARE(rig.panel.size(),
                 QSize(deliverable->panel.clientWidth * 2, deliverable->panel.clientHeight * 2));
        QCOMPARE(misplaced(rig.panel, deliverable->panel), QStringList());
        QCOMPARE(misplaced(rig.dialog, deliverable->dialog), QStringList());
        QCOMPARE(rig.panel.font().pixelSize(), 22);
        // The groups lay out their items once shown.
        rig.dialog.show();
        rig.calibration.show();
        QVERIFY(QTest::qWaitForWindowExposed(&rig.dialog));
        QCOMPARE(cutCaptions(rig.panel), QStringList());
        QCOMPARE(cutCaptions(rig.dialog), QStringList());
        QCOMPARE(cutCaptions(rig.calibration), QStringList());
    }
};

}  // namespace bounce

QTEST_MAIN(bounce::FormScaleTest)
#include "form_scale_test.moc"
