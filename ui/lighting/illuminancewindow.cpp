/*
 * Builds the fixed-size 照度标准 window on the StandardWindow base, which is given the illuminance
 * standard table, with a title, a unit label, the table's grid, a footnote and a close button
 * placed in twips.
 */
#include "ui/lighting/illuminancewindow.h"

#include "core/lighting/standardtables.h"
#include "ui/app/twips.h"

using namespace Qt::Literals::StringLiterals;

namespace vantorel {

IlluminanceStandardWindow::IlluminanceStandardWindow(QWidget *parent)
    : StandardWindow(parent, illuminanceStandardTable())
{
    setObjectName(u"Form12"_s);
    setWindowTitle(u"照度标准"_s);
    setFixedSize(sizeFromTwips(5145, 1695));

    addLabel("Label1", u"请选择路面平均照度标准值      "_s, rectFromTwips(1140, 120, 2685, 225), 12, true,
             QColor(0, 0, 255));
    // Above the grid's top border (390 twips), clear of it.
    addLabel("Label5", u"单位: lx"_s, rectFromTwips(4230, 75, 900, 255), 11, true);
    // The grid runs from -30 to 5175 twips, which is wider than the window's 5145, so both of its
    // side borders fall outside the window.
    buildGrid(rectFromTwips(-30, 390, 5205, 855), Qt::AlignCenter, palette().base().color());
    addLabel("Label2", standardFootnote(), rectFromTwips(0, 1350, 3885, 225), 10, false);
    addCloseButton(rectFromTwips(4140, 1320, 795, 255), QColor(255, 192, 255));
}

} // namespace vantorel
