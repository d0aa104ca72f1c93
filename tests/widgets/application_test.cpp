/*
 * Checks that an exception leaving an event handler ends in a critical message box, after which
 * the program carries on. The test sends an event to an object that throws, and a timer reads and
 * closes the box from inside its modal loop.
 */
#include <QMessageBox>
#include <QTimer>
#include <QtTest>
#include <stdexcept>

#include "app/tarvo_application.h"

namespace bounce {

namespace {

// An object whose handling of any event fails, as a handler of the program might.
class FailingObject : public QObject {
  public:
    bool event(QEvent*) override { throw std::runtime_error("Die Oberfläche ist verloren."); }
};

}  // namespace

class ApplicationTest : public QObject {
    Q_OBJECT

  private slots:
    void anEscapedExceptionIsShownCaptionedTarvoAndTheProgramGoesOn() {
        QString title;
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        // Must be queued before the event is sent, because sendEvent does not return until the box
        // is closed.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box != nullptr);
            title = box->windowTitle();
            text = box->text();
            icon = box->icon();
            box->accept();
        });
        FailingObject failing;
        QEvent event(QEvent::User);
        QCoreApplication::sendEvent(&failing, &event);

        QCOMPARE(title, QStringLiteral("Tarvo"));
        QCOMPARE(text, QStringLiteral("Die Oberfläche ist verloren."));
        QCOMPARE(icon, QMessageBox::Critical);
        QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Tarvo"));
    }
};

}  // namespace bounce

// Written out because QTEST_MAIN would create a plain QApplication, without the exception handling
// under test.
int main(int argc, char** argv) {
    bounce::TarvoApplication application(argc, argv);
    bounce::ApplicationTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "application_test.moc"
