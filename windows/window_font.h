#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

#include "window_layout.h"

// The font of every text the trainers draw: their windows, the rules pictures
// and the icon, in the family arial_stand_in() picks from the installed ones.
// Sizes are pixels, which do not depend on the display's DPI. Needs the
// QGuiApplication.
QFont window_font(FontSpec wanted);

// Arial where it is installed, else a face with Arial's metrics (Liberation
// Sans, Arimo), so that the texts fill their boxes as laid out, else another
// common sans-serif face, else the system's interface font. Never a serif,
// which a font matcher left to itself may take for a missing Arial (Wine
// takes C059). installed lists the families as Qt's font database has them;
// names compare without regard to case, and the one returned is spelt as
// installed lists it.
QString arial_stand_in(const QStringList& installed, const QString& system_font);
