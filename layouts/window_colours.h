#pragma once

#include "window_layout.h"

// The fixed colours of the main windows, which the trainers' icon and the
// bench's bare window share. The rules pictures have colours of their own.
namespace window_colour {
constexpr Rgb window_green{0, 128, 0};    // the window and its labels' ground
constexpr Rgb white{255, 255, 255};       // the heading, the question, the answer box
constexpr Rgb pale_green{192, 255, 192};  // the counters and the clock
constexpr Rgb button_green{0, 192, 0};    // the face of the large buttons
constexpr Rgb ink_green{0, 64, 0};        // the answer's text
}  // namespace window_colour
