#pragma once
// Colours that must stay readable: greyed fields hold the very figures an
// engineer compares, and a remark says at a glance whether a value passes.

#include <QColor>
#include <QPalette>
#include <QRgb>

namespace vantorel {

// Field and window backgrounds.
constexpr QRgb peachBackground = 0xffffe0c0;       // RGB 255, 224, 192
constexpr QRgb lightCyanBackground = 0xffc0ffff;   // RGB 192, 255, 255
constexpr QRgb oliveBackground = 0xffc0c000;       // RGB 192, 192, 0
constexpr QRgb lightYellowBackground = 0xffffffc0; // RGB 255, 255, 192

// Contrast ratio of two opaque colours by their relative luminance, from 1
// (the same) to 21 (black on white); 4.5 is the least for normal text.
double contrastRatio(const QColor &a, const QColor &b);

// `palette` with the disabled text, window text and button text dark enough
// to read (at least 4.5:1) on the disabled field, window and button colours,
// while still lighter than enabled text.
QPalette withReadableDisabledText(QPalette palette);

// Remark colours: a value that meets its standard, one that does not.
inline const QColor remarkMetColour{0, 110, 0};    // dark green
inline const QColor remarkFailedColour{192, 0, 0}; // red

} // namespace vantorel
