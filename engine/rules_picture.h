#pragma once

// A rules picture as a list of things to draw on paper, in pixels. The window
// code paints it; the engine never reads it.

#include <string>
#include <vector>

#include "window_layout.h"

// One stretch of text in one colour and weight. In `text`, "_{..}" writes
// small lowered digits (the base of a number) and "^{..}" small raised ones
// (a power).
struct PictureRun {
    std::string text;
    Rgb colour;
    int pixel_size;
    bool bold;
};

// A line of runs, aligned within its box.
struct PictureText {
    int left;
    int top;
    int width;
    int height;
    Alignment alignment;
    std::vector<PictureRun> runs;
};

struct PictureLine {
    int x1;
    int y1;
    int x2;
    int y2;
    int thickness;
    Rgb colour;
};

// A horizontal arrow from x_from to x_to, its head at x_to.
struct PictureArrow {
    int x_from;
    int x_to;
    int y;
    Rgb colour;
};

struct RulesPicture {
    int width;
    int height;
    Rgb paper;
    std::vector<PictureText> texts;
    std::vector<PictureLine> lines;
    std::vector<PictureArrow> arrows;
};
