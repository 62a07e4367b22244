#pragma once

#include <QFont>

#include "window_layout.h"

// The font of every text the trainers draw: their windows, the rules pictures
// and the icon. Arial where it is installed, else Liberation Sans, which has
// Arial's metrics, so that the texts fill their boxes as laid out. Sizes are
// pixels, which do not depend on the display's DPI. Needs the QGuiApplication.
QFont window_font(FontSpec spec);
