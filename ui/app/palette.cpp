#include "ui/app/palette.h"

#include <algorithm>
#include <cmath>

namespace vantorel {
namespace {

// Relative luminance of an sRGB colour: each channel linearised, then
// weighted 0.2126 R + 0.7152 G + 0.0722 B.
double luminance(const QColor &colour)
{
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

} // namespace

double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QPalette withReadableDisabledText(QPalette palette)
{
    // A dark grey: 6.5:1 on the usual light greys of disabled fields and
    // windows, and visibly lighter than the black of enabled text.
    const QColor text(85, 85, 85);
    for (const QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, text);
    return palette;
}

} // namespace vantorel
