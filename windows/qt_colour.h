#pragma once

#include <QColor>

#include "window_layout.h"

// A colour of the layouts or pictures as Qt paints it.
inline QColor to_qcolor(Rgb rgb) { return QColor(rgb.red, rgb.green, rgb.blue); }
