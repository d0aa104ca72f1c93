/*
 * Makes German the default locale before it looks for Qt's catalogue, so that a missing catalogue
 * costs only the translated texts and Qt still formats numbers and dates the German way.
 */
#include "app/german_texts.h"

#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstdio>

namespace bounce {

void useGermanTexts(QCoreApplication& application) {
    const QLocale german(QLocale::German, QLocale::Germany);
    QLocale::setDefault(german);
    auto* catalogue = new QTranslator(&application);
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!catalogue->load(german, QStringLiteral("qtbase"), QStringLiteral("_"), folder)) {
        const QString program = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
        std::fprintf(stderr, "%s: die deutschen Texte von Qt fehlen (qtbase_de.qm in %s)\n",
                     program.toLocal8Bit().constData(), folder.toLocal8Bit().constData());
        // Nothing was installed, and the parent would otherwise keep the empty translator until
        // the application goes.
        delete catalogue;
        return;
    }
    QCoreApplication::installTranslator(catalogue);
}

}  // namespace bounce
