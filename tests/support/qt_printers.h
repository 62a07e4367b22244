#pragma once

#include <iosfwd>

#include <QPoint>
#include <QRect>
#include <QString>

// How GoogleTest writes Qt's values in failure messages: texts as the text
// itself, in quotes, rather than its bytes; places as numbers. Defined once,
// in qt_printers.cpp, for every test executable.
void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QPoint& point, std::ostream* out);
void PrintTo(const QRect& rect, std::ostream* out);
