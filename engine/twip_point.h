#pragma once

// Twips to device-independent pixels: 15 twips are one pixel at 96 dots per
// inch. Every place of the layouts is a multiple of 15, so nothing is rounded.
constexpr int twips_per_pixel = 15;
constexpr int twips_to_pixels(int twips) { return twips / twips_per_pixel; }

// A place within a window's client area, in twips: where the session moves a control.
struct TwipPoint {
    int left;
    int top;
    friend bool operator==(const TwipPoint&, const TwipPoint&) = default;
};
