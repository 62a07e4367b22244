// The rules windows and scratchpads of the three trainers. Places and sizes
// are those of the client area on the screen, in twips.
#include "side_window_layouts.h"

namespace {

const char* const scratchpad_title = "Черновик для вычислений";

// Arial 14.25 points, regular: 19 pixels at 96 dots per inch.
constexpr FontSpec scratchpad_font{19, false};

// The text box sits at (120, 120) in every program; only its size differs.
ScratchpadLayout scratchpad(TwipRect client_area, int box_width, int box_height)
{
    return {scratchpad_title, client_area, {120, 120, box_width, box_height}, scratchpad_font};
}

}  // namespace

RulesWindowLayout radix_quiz_1_rules_window()
{
    return {"Перевод чисел из 10-ой системы счисления в 2-ую и обратно", {1035, 6495, 6780, 4695}};
}

RulesWindowLayout radix_quiz_2_rules_window()
{
    return {"Перевод чисел из 10-ой системы счисления в 8-ую, 16-ую и обратно", {240, 7860, 12690, 3120}};
}

RulesWindowLayout radix_quiz_3_rules_window()
{
    // The client area is one pixel narrower than the picture: its last column is cut off.
    return {"Перевод чисел из 2-ой системы счисления в 8-ую, 16-ую и обратно", {45, 6300, 9735, 4815}};
}

// In radix-quiz-1 the box reaches 315 twips below the client area's lower
// edge (120 + 1695 against 1500) until the pupil makes the window taller.
ScratchpadLayout radix_quiz_1_scratchpad() { return scratchpad({8130, 6510, 6060, 1500}, 5775, 1695); }
ScratchpadLayout radix_quiz_2_scratchpad() { return scratchpad({9510, 5910, 5535, 1755}, 5295, 1455); }
ScratchpadLayout radix_quiz_3_scratchpad() { return scratchpad({9705, 6315, 5415, 1695}, 5175, 1455); }
