#include "ui/app/fonts.h"

#include "ui/app/assetpaths.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QStringList>

namespace vantorel {
namespace {

const QString ownSans = QStringLiteral("Vantorel Sans");
const QString ownSerif = QStringLiteral("Vantorel Serif");

// The faces the build cut from Noto CJK SC for the program's own texts
// (fonts/ in the data folder): the families registered.
QStringList registerOwnFaces()
{
    QStringList registered;
    const QDir folder(QDir(dataFolder()).filePath(QStringLiteral("fonts")));
    for (const QString &file : folder.entryList({QStringLiteral("*.otf")}, QDir::Files, QDir::Name)) {
        const int id = QFontDatabase::addApplicationFont(folder.filePath(file));
        if (id >= 0)
            registered += QFontDatabase::applicationFontFamilies(id);
    }
    registered.removeDuplicates();
    return registered;
}

} // namespace

void setUpFonts()
{
    // The program's own faces come first: they hold every character of its
    // texts and are a fraction of the full faces to load. Any other character
    // (a name the user types) comes from the full face after them.
    const QStringList own = registerOwnFaces();
    QStringList serif{QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Noto Sans CJK SC"),
                      QStringLiteral("AR PL UMing CN"), QStringLiteral("WenQuanYi Zen Hei")};
    QStringList sans{QStringLiteral("Noto Sans CJK SC"), QStringLiteral("WenQuanYi Zen Hei"),
                     QStringLiteral("Noto Serif CJK SC")};
    if (own.contains(ownSerif))
        serif.prepend(ownSerif);
    if (own.contains(ownSans))
        sans.prepend(ownSans);
    QFont::insertSubstitutions(QStringLiteral("宋体"), serif);
    QFont::insertSubstitutions(QStringLiteral("SimSun"), serif);
    QFont::insertSubstitutions(QStringLiteral("仿宋_GB2312"), serif);
    QFont::insertSubstitutions(QStringLiteral("仿宋"), serif);

    const QStringList families = QFontDatabase::families();
    for (qsizetype i = 0; i < sans.size(); ++i) {
        if (families.contains(sans[i])) {
            QFont font;
            // The first installed face; after the program's own, the full
            // face for what it lacks.
            font.setFamilies(sans.mid(i, sans[i] == ownSans ? 2 : 1));
            font.setPointSizeF(9);
            QApplication::setFont(font);
            break;
        }
    }
}

} // namespace vantorel
