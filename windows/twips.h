#pragma once

#include <QPoint>
#include <QRect>

#include "window_layout.h"

// The layouts' places as Qt's device-independent pixels, by the one
// conversion of twip_point.h; Qt's scale factor then scales the whole window
// evenly.

inline QPoint twips_to_pixels(TwipPoint point)
{
    return {twips_to_pixels(point.left), twips_to_pixels(point.top)};
}

inline QRect twips_to_pixels(TwipRect rect)
{
    return {twips_to_pixels(rect.left), twips_to_pixels(rect.top), twips_to_pixels(rect.width),
            twips_to_pixels(rect.height)};
}
