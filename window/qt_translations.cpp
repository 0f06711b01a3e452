// Qt's Russian translations, loaded once at start-up from the folder Qt keeps them in (Debian's
// qt6-translations-l10n). Window (Qt Widgets).
#include "qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace saddleplot {

bool installRussianQtTranslations(QCoreApplication& application) {
    auto* translator = new QTranslator(&application);
    // "qt_ru" names the catalogues of Qt's modules, qtbase's among them.
    if (!translator->load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qt"),
                          QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    return true;
}

} // namespace saddleplot
