#include "ui/app/fonts.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QStringList>

namespace vantorel {

void setUpFonts()
{
    const QStringList serif{QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Noto Sans CJK SC"),
                            QStringLiteral("AR PL UMing CN"), QStringLiteral("WenQuanYi Zen Hei")};
    const QStringList sans{QStringLiteral("Noto Sans CJK SC"), QStringLiteral("WenQuanYi Zen Hei"),
                           QStringLiteral("Noto Serif CJK SC")};
    QFont::insertSubstitutions(QStringLiteral("宋体"), serif);
    QFont::insertSubstitutions(QStringLiteral("SimSun"), serif);
    QFont::insertSubstitutions(QStringLiteral("仿宋_GB2312"), serif);
    QFont::insertSubstitutions(QStringLiteral("仿宋"), serif);

    const QStringList families = QFontDatabase::families();
    for (const QString &family : sans) {
        if (families.contains(family)) {
            QFont font(family);
            font.setPointSizeF(9);
            QApplication::setFont(font);
            break;
        }
    }
}

} // namespace vantorel
