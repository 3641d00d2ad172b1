/*
 * Lays out the power density standard window: a fixed-size peach window, a bold blue heading with
 * its unit beside it, the grid built from the power density table with texts centred horizontally
 * at the top of each cell, the standard's footnote under the grid, and the close button. Every
 * rectangle is given in twips and turned into pixels; the grid, its clicks and valuePicked come
 * from StandardWindow.
 */
#include "ui/lighting/powerdensitywindow.h"

#include "core/lighting/standardtables.h"
#include "ui/app/palette.h"
#include "ui/app/twips.h"

using namespace Qt::Literals::StringLiterals;

namespace vantorel {

PowerDensityStandardWindow::PowerDensityStandardWindow(QWidget *parent)
    : StandardWindow(parent, powerDensityStandardTable())
{
    setObjectName(u"Form11"_s);
    setWindowTitle(u"功率密度值"_s);
    setFixedSize(sizeFromTwips(7185, 4305));
    QPalette peach = palette();
    peach.setColor(QPalette::Window, QColor::fromRgb(peachBackground));
    setPalette(peach);
    setAutoFillBackground(true);

    addLabel("Label1", u"机动车交通道路照明功率密度值(LPD)"_s, rectFromTwips(1770, 120, 4005, 285), 14, true,
             QColor(0, 0, 255));
    // Starts just right of Label1's box (1770 + 4005 twips) rather than inside it.
    addLabel("Label5", u"单位: W/m2"_s, rectFromTwips(5790, 270, 1395, 195), 12, true);
    buildGrid(rectFromTwips(0, 480, 7185, 3345), Qt::AlignHCenter | Qt::AlignTop, QColor(230, 236, 235));
    addLabel("Label2", standardFootnote(), rectFromTwips(150, 3930, 4845, 225), 12, false);
    addCloseButton(rectFromTwips(5970, 3900, 735, 285), QColor::fromRgb(peachBackground));
}

} // namespace vantorel
