#pragma once
// The three lists of the road and arrangement frames, each item with what it
// means: the lighting tab fills its lists from these tables, the calculation
// takes N, the surface factor and the LPD's spacing rule from them, and
// the picture of an arrangement stands in the same row as its text.

#include <QString>
#include <QStringList>
#include <QStringView>

#include <span>

namespace vantorel {

// How the poles of an arrangement stand, for the point-by-point grid
// (core/photometry/roadgrid.h gives the positions).
enum class PoleRows {
    Single,    // one row along the first kerb
    Opposite,  // a second row opposite, along the far kerb
    Staggered, // the second row shifted by half a spacing
    Median,    // poles in the median, a luminaire over each carriageway
};

struct Arrangement {
    QStringView text;    // the list item
    int N;               // arrangement coefficient: lamp rows lighting one carriageway width
    const char *picture; // plan-view diagram in the pictures folder
    bool halvesSpacing;  // the road is lit every half pole spacing (countedSpacing)
    PoleRows rows;       // where the grid puts the luminaires
};

struct RoadSurface {
    QStringView text; // the list item
    double factor;    // on the picked standard illuminance
};

struct RoadType {
    QStringView text; // the list item
};

// The items in list order.
std::span<const Arrangement> arrangements();
std::span<const RoadSurface> roadSurfaces();
std::span<const RoadType> roadTypes();

// The row whose text equals `text` exactly, or none.
const Arrangement *findArrangement(QStringView text);
const RoadSurface *findRoadSurface(QStringView text);
const RoadType *findRoadType(QStringView text);

// The texts of a table's rows, in list order, as a list shows them.
template <typename Row>
QStringList itemTexts(std::span<const Row> rows)
{
    QStringList texts;
    for (const Row &row : rows)
        texts << row.text.toString();
    return texts;
}

} // namespace vantorel
