#pragma once

#include <QIcon>

// The one 48 x 48 icon of the trainers, shared by all their windows.
QIcon trainer_icon();
