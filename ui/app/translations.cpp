/*
 * Loads Qt's zh_CN catalogue from the Qt installation's translations folder into a translator
 * owned by the application, deleting it and warning when the catalogue cannot be loaded.
 */
#include "ui/app/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace vantorel {

bool installChineseQtTranslations(QCoreApplication &app)
{
    auto *translator = new QTranslator(&app);
    // "qt_zh_CN" gathers the Qt modules' catalogues (qtbase_zh_CN and others).
    if (!translator->load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qt"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        qWarning("Qt's Chinese translations are not installed (Debian: qt6-translations-l10n)");
        return false;
    }
    // The result is installTranslator's own, so a loaded catalogue that fails to install also
    // returns false.
    return app.installTranslator(translator);
}

} // namespace vantorel
