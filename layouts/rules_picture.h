#pragma once

// A rules picture as a list of things to draw on paper, in pixels of the
// finished image. The window code paints it; the engine never reads it.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "window_layout.h"

// Small labels centred above the first characters of a run, one label per
// character: the position numbers above the digits of a number.
struct PictureMarks {
    std::vector<std::string> labels;
    int baseline;
    int pixel_size;
    bool bold;
    Rgb colour;
};

// One stretch of text in one colour, size and weight. In `text`, "_{..}"
// writes small lowered characters (the base of a number) and "^{..}" small
// raised ones (a power); the painter picks their size and offset.
struct PictureRun {
    std::string text;
    Rgb colour;
    int pixel_size;
    bool bold;
    std::optional<PictureMarks> marks = std::nullopt;
};

// One line of text: its runs follow each other on a common baseline, and the
// line as a whole is aligned within the columns [left, left + width).
struct PictureText {
    int left;
    int width;
    int baseline;
    Alignment alignment;
    std::vector<PictureRun> runs;
};

// A filled block of pixels, ends included: a vertical line three pixels wide
// at columns 500 to 502 is {500, top, 502, bottom}.
struct PictureLine {
    int left;
    int top;
    int right;
    int bottom;
    Rgb colour;
};

// A horizontal arrow with its shaft on rows [top, top + thickness) from
// x_tail to x_head, and a filled head at x_head.
struct PictureArrow {
    int x_tail;
    int x_head;
    int top;
    int thickness;
    int head_length;
    int head_half_height;
    Rgb colour;
};

// The paper is `paper` with a fine speckle: pixels darkened by a few levels
// from a fixed pseudo-random sequence, the same in every run.
struct PaperTexture {
    Rgb paper;
    std::uint32_t seed;
    int depth;  // the darkest speckle is `depth` levels below the paper
};

struct RulesPicture {
    int width;
    int height;
    PaperTexture paper;
    std::vector<PictureLine> lines;
    std::vector<PictureArrow> arrows;
    std::vector<PictureText> texts;
};
