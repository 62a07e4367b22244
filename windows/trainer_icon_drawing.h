#pragma once

#include <QImage>

// The trainers' 48 x 48 icon as it is drawn: the window's green, a white edge
// and "2→16", the idea of the trainers, in two lines that stay legible at 48
// pixels. Drawn once, at build time, by desktop/render_trainer_icon, which
// writes it for the desktop and for the programs. Needs the QGuiApplication.
QImage draw_trainer_icon();
