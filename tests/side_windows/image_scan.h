#pragma once

#include <vector>

#include <QImage>

#include "window_layout.h"

// Reading a rendered picture the way a test needs it: where the ink is, and
// in which colour. Areas include both ends.
struct Area {
    int left;
    int top;
    int right;
    int bottom;
};

// A stretch of rows or columns, both ends included.
struct Span {
    int first;
    int last;
    double centre() const { return (first + last) / 2.0; }
};

// The sum of the three channel differences.
int colour_distance(QRgb pixel, Rgb colour);

// Ink is anything far from the paper: the speckle stays well below this.
constexpr int ink_distance = 90;
// The solid middle of a stroke, without the blended edges that may join two
// neighbouring glyphs.
constexpr int solid_ink_distance = 300;

bool is_ink(QRgb pixel, Rgb paper, int min_distance = ink_distance);

// The rows of the area that hold ink.
std::vector<int> ink_rows(const QImage& image, Rgb paper, Area area);

// Groups of columns of the area that hold ink, left to right; groups with at
// most `merge_gap` blank columns between them count as one.
std::vector<Span> ink_column_groups(const QImage& image, Rgb paper, Area area, int merge_gap,
                                    int min_distance = ink_distance);

// How many rows of one column of the area hold ink.
int ink_height(const QImage& image, Rgb paper, int column, int top, int bottom);

// Pixels of the area within `tolerance` of the colour.
int count_near(const QImage& image, Area area, Rgb colour, int tolerance);
