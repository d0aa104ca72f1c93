// Qt's own texts are German whatever the user's locale, the colour dialogs open small with no
// custom colours preset and write nothing, and every error box also says its text on standard
// error. The program's user has custom colours of other Qt programs in Qt's settings file,
// and an English locale.
#include <unistd.h>
#include <QColorDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTimer>
#include <QtTest>
#include <cstdio>
#include <cstdlib>

#include "app/error_box.h"
#include "app/german_texts.h"
#include "app/tarvo_application.h"
#include "panel_rig.h"
#include "profiles/bounce9.h"
#include "ui/colour_dialog.h"

namespace bounce {

namespace {

QTemporaryDir* configHome = nullptr;

const QByteArray kOtherProgramsColours =
    "[Qt]\ncustomColors\\0=4294901760\ncustomColors\\1=4278255360\n";

QString settingsFile() {
    return configHome->filePath(QStringLiteral("QtProject.conf"));
}

QStringList buttonTexts(const QWidget& widget) {
    QStringList texts;
    for (const QPushButton* button : widget.findChildren<QPushButton*>()) {
        texts << button->text();
    }
    return texts;
}

// Runs `inspect` on the modal dialog that opens next, then closes it with `reject`.
template <typename Dialog, typename Inspect>
void whenOpen(Inspect inspect) {
    QTimer::singleShot(0, [inspect] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog != nullptr);
        inspect(*dialog);
        dialog->reject();
    });
}

}  // namespace

class GermanTextsTest : public QObject {
    Q_OBJECT

  private slots:
    void theColourDialogReadsGerman() {
        testing::PanelRig rig(bounce9Profile);
        QString title;
        QStringList buttons;
        QStringList labels;
        whenOpen<QColorDialog>([&](QColorDialog& dialog) {
            title = dialog.windowTitle();
            buttons = buttonTexts(dialog);
            for (const QLabel* label : dialog.findChildren<QLabel*>()) {
                labels << label->text();
            }
        });
        rig.panel.Button3Click();
        QCOMPARE(title, QStringLiteral("Farbauswahl"));
        QVERIFY2(buttons.contains(QStringLiteral("Abbrechen")), qPrintable(buttons.join('|')));
        QVERIFY2(labels.contains(QStringLiteral("&Benutzerdefinierte Farben")),
                 qPrintable(labels.join('|')));
        QVERIFY2(!labels.contains(QStringLiteral("&Basic colors")), qPrintable(labels.join('|')));
    }

    // Qt's dialog has no short form: the smallest it allows is its whole form, opened centred
    // across the screen with a third of the remaining height above it.
    void theColourDialogOpensAsSmallAsQtAllowsWhereTheChooserAlwaysOpened() {
        testing::PanelRig rig(bounce9Profile);
        QSize size;
        QSize smallest;
        QPoint place;
        whenOpen<QColorDialog>([&](QColorDialog& dialog) {
            size = dialog.size();
            smallest = dialog.minimumSizeHint();
            place = dialog.pos();
        });
        rig.panel.Button2Click();
        QCOMPARE(size, smallest);
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        QCOMPARE(place, QPoint(area.left() + (area.width() - size.width()) / 2,
                               area.top() + (area.height() - size.height()) / 3));
    }

    void noCustomColoursArePresetAndNoneAreKept() {
        for (int i = 0; i < QColorDialog::customCount(); ++i) {
            QCOMPARE(QColorDialog::customColor(i), QColor(Qt::white));
        }
        {
            QColorDialog dialog;
            QColorDialog::setCustomColor(0, Qt::blue);
        }
        QCOMPARE(QColorDialog::customColor(0), QColor(Qt::blue));
        QFile file(settingsFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), kOtherProgramsColours);
        QCOMPARE(QDir(configHome->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList{QStringLiteral("QtProject.conf")});
    }

    void anErrorBoxSaysItsTextOnStandardErrorAndHasAGermanButton() {
        QTemporaryFile captured;
        QVERIFY(captured.open());
        std::fflush(stderr);
        const int savedStderr = dup(STDERR_FILENO);
        dup2(captured.handle(), STDERR_FILENO);
        QString title;
        QStringList buttons;
        whenOpen<QMessageBox>([&](QMessageBox& box) {
            title = box.windowTitle();
            buttons = buttonTexts(box);
        });
        showErrorBox(nullptr, QStringLiteral("Die Oberfläche ist verloren.\nNichts geht mehr."));
        std::fflush(stderr);
        dup2(savedStderr, STDERR_FILENO);
        close(savedStderr);

        QCOMPARE(title, QStringLiteral("Tarvo"));
        QCOMPARE(buttons, QStringList{QStringLiteral("OK")});
        captured.seek(0);
        QCOMPARE(QString::fromUtf8(captured.readAll()),
                 QStringLiteral("widgets_german_texts_test: Die Oberfläche ist verloren. Nichts "
                                "geht mehr.\n"));
    }
};

}  // namespace bounce

int main(int argc, char** argv) {
    // An English-speaking user whose other Qt programs keep custom colours.
    setenv("LC_ALL", "en_US.UTF-8", 1);
    setenv("LANGUAGE", "en", 1);
    QTemporaryDir home;
    bounce::configHome = &home;
    setenv("XDG_CONFIG_HOME", home.path().toLocal8Bit().constData(), 1);
    QFile settings(bounce::settingsFile());
    settings.open(QIODevice::WriteOnly);
    settings.write(bounce::kOtherProgramsColours);
    settings.close();

    bounce::TarvoApplication application(argc, argv);
    bounce::useGermanTexts(application);
    bounce::keepQtSettingsToThisRun();
    bounce::GermanTextsTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "german_texts_test.moc"
