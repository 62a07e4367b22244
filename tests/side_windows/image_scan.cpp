/*
 * Sorts the pixels of a rendered picture into ink and paper by their distance from a colour, and
 * boils the result down to rows, column groups, heights and counts. The scans share no state, and
 * their areas must lie inside the image. Where an area ends before it starts, they return an empty
 * list or zero.
 */
#include "image_scan.h"

#include <cstdlib>

int colour_distance(QRgb pixel, Rgb colour)
{
    return std::abs(qRed(pixel) - colour.red) + std::abs(qGreen(pixel) - colour.green)
           + std::abs(qBlue(pixel) - colour.blue);
}

// Strictly greater: a pixel at exactly min_distance is still paper.
bool is_ink(QRgb pixel, Rgb paper, int min_distance) { return colour_distance(pixel, paper) > min_distance; }

std::vector<int> ink_rows(const QImage& image, Rgb paper, Area area)
{
    std::vector<int> rows;
    for (int y = area.top; y <= area.bottom; ++y)
        for (int x = area.left; x <= area.right; ++x)
            if (is_ink(image.pixel(x, y), paper)) {
                rows.push_back(y);
                break;
            }
    return rows;
}

std::vector<Span> ink_column_groups(const QImage& image, Rgb paper, Area area, int merge_gap, int min_distance)
{
    std::vector<Span> groups;
    for (int x = area.left; x <= area.right; ++x) {
        bool ink = false;
        for (int y = area.top; y <= area.bottom && !ink; ++y)
            ink = is_ink(image.pixel(x, y), paper, min_distance);
        if (!ink)
            continue;
        // With merge_gap 0, column 5 joins a group ending at 4 (5 - 4 - 1 = 0), while column 6
        // starts a new one.
        if (!groups.empty() && x - groups.back().last - 1 <= merge_gap)
            groups.back().last = x;
        else
            groups.push_back({x, x});
    }
    return groups;
}

int ink_height(const QImage& image, Rgb paper, int column, int top, int bottom)
{
    int rows = 0;
    for (int y = top; y <= bottom; ++y)
        rows += is_ink(image.pixel(column, y), paper) ? 1 : 0;
    return rows;
}

int count_near(const QImage& image, Area area, Rgb colour, int tolerance)
{
    int count = 0;
    for (int y = area.top; y <= area.bottom; ++y)
        for (int x = area.left; x <= area.right; ++x)
            count += colour_distance(image.pixel(x, y), colour) <= tolerance ? 1 : 0;
    return count;
}
