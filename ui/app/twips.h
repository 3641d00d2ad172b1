#pragma once
// Window geometry is given as the designer set it, in twips, and shown at
// 15 twips to a pixel, rounded to the nearest pixel.

#include <QRect>
#include <QSize>

namespace vantorel {

constexpr int twipsPerPixel = 15;

constexpr int pixelsFromTwips(int twips)
{
    const int half = twipsPerPixel / 2;
    return twips >= 0 ? (twips + half) / twipsPerPixel : -((-twips + half) / twipsPerPixel);
}

constexpr QSize sizeFromTwips(int width, int height)
{
    return {pixelsFromTwips(width), pixelsFromTwips(height)};
}

constexpr QRect rectFromTwips(int left, int top, int width, int height)
{
    return {pixelsFromTwips(left), pixelsFromTwips(top), pixelsFromTwips(width), pixelsFromTwips(height)};
}

static_assert(pixelsFromTwips(7) == 0 && pixelsFromTwips(8) == 1 && pixelsFromTwips(-30) == -2);

} // namespace vantorel
