#pragma once

#include <QString>

// The family in which the windows write their texts: Arial where it is
// installed, else Liberation Sans, which has Arial's metrics, so that the
// texts fill their boxes as laid out. Needs the QGuiApplication.
QString arial_family();
