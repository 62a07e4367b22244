#pragma once

#include <QPoint>
#include <QRect>

#include "window_layout.h"

// Twips to device-independent pixels: 15 twips are one pixel at 96 dots per
// inch. Every place of the layouts is a multiple of 15, so nothing is rounded,
// and Qt's scale factor scales the whole window evenly.
constexpr int twips_per_pixel = 15;

constexpr int twips_to_pixels(int twips) { return twips / twips_per_pixel; }

inline QPoint twips_to_pixels(TwipPoint point)
{
    return {twips_to_pixels(point.left), twips_to_pixels(point.top)};
}

inline QRect twips_to_pixels(TwipRect rect)
{
    return {twips_to_pixels(rect.left), twips_to_pixels(rect.top), twips_to_pixels(rect.width),
            twips_to_pixels(rect.height)};
}
