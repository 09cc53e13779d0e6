#include "common/translator.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool install_catalan_translator(QCoreApplication& application)
{
    // Only the toolkit's texts change; the default locale (number formats of
    // the spin boxes) is left as it is.
    auto* translator = new QTranslator(&application);
    if (!translator->load(QLocale(QLocale::Catalan, QLocale::Spain), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}
