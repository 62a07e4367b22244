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
    return {scratchpad_title, client_area, {120, 120, box_width, box_height}, scratchpad_font,
            "Черновик", "Место для записей и вычислений: печатайте здесь всё, что нужно для перевода"};
}

RulesWindowLayout quiz_1_rules_window()
{
    return {"Перевод чисел из 10-ой системы счисления в 2-ую и обратно", {1035, 6495, 6780, 4695},
            "Пример перевода числа 25 из десятичной системы в двоичную делением на 2: частные 25, 12, 6, 3, 1, 0, "
            "остатки, прочитанные справа налево, дают 11001. Обратный перевод числа 11001 из двоичной системы "
            "в десятичную по степеням двойки: 2 в степени 4 плюс 2 в степени 3 плюс 2 в степени 0, "
            "то есть 16 + 8 + 1 = 25."};
}

RulesWindowLayout quiz_2_rules_window()
{
    return {"Перевод чисел из 10-ой системы счисления в 8-ую, 16-ую и обратно", {240, 7860, 12690, 3120},
            "Таблица примеров. Перевод числа 44 из десятичной системы делением на 16 даёт 2C в шестнадцатеричной "
            "системе, делением на 8 даёт 54 в восьмеричной; остатки читаются справа налево. Обратный перевод "
            "по степеням основания: 153 из восьмеричной системы равно 1 умножить на 8 во второй степени "
            "плюс 5 умножить на 8 плюс 3, то есть 64 + 40 + 3 = 107; B4 из шестнадцатеричной системы "
            "равно 11 умножить на 16 плюс 4, то есть 176 + 4 = 180."};
}

RulesWindowLayout quiz_3_rules_window()
{
    // The client area is one pixel narrower than the picture: its last column is cut off.
    return {"Перевод чисел из 2-ой системы счисления в 8-ую, 16-ую и обратно", {45, 6300, 9735, 4815},
            "Перевод из двоичной системы в восьмеричную и шестнадцатеричную: число делят на триады (для "
            "восьмеричной, так как 8 = 2 в степени 3) или тетрады (для шестнадцатеричной, так как 16 = 2 "
            "в степени 4) влево и вправо от запятой, дополняя дробную часть нулями справа, и заменяют каждую "
            "группу цифрой: 1001101,11001 в двоичной системе равно 115,62 в восьмеричной и 4D,C8 "
            "в шестнадцатеричной. Обратный перевод: каждую цифру заменяют двоичной триадой или тетрадой."};
}

// In radix-quiz-1 the box reaches 315 twips below the client area's lower
// edge (120 + 1695 against 1500) until the pupil makes the window taller.
ScratchpadLayout quiz_1_scratchpad() { return scratchpad({8130, 6510, 6060, 1500}, 5775, 1695); }
ScratchpadLayout quiz_2_scratchpad() { return scratchpad({9510, 5910, 5535, 1755}, 5295, 1455); }
ScratchpadLayout quiz_3_scratchpad() { return scratchpad({9705, 6315, 5415, 1695}, 5175, 1455); }

}  // namespace

// Built on first use and kept: each program's profile points at its own.
const RulesWindowLayout& radix_quiz_1_rules_window() { static const auto layout = quiz_1_rules_window(); return layout; }
const RulesWindowLayout& radix_quiz_2_rules_window() { static const auto layout = quiz_2_rules_window(); return layout; }
const RulesWindowLayout& radix_quiz_3_rules_window() { static const auto layout = quiz_3_rules_window(); return layout; }
const ScratchpadLayout& radix_quiz_1_scratchpad() { static const auto layout = quiz_1_scratchpad(); return layout; }
const ScratchpadLayout& radix_quiz_2_scratchpad() { static const auto layout = quiz_2_scratchpad(); return layout; }
const ScratchpadLayout& radix_quiz_3_scratchpad() { static const auto layout = quiz_3_scratchpad(); return layout; }
