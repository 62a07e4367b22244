// The bank and profile of radix-quiz-3: numbers, some with a fractional part,
// between binary and octal or hexadecimal.

#include "profiles.h"
#include "bank_rows.h"
#include "main_window_layouts.h"
#include "rules_pictures.h"
#include "side_window_layouts.h"

namespace {

// A prompt is its template's words with the number set between them. Answers
// in hexadecimal get the reminder about capital letters; binary answers with
// a fractional part get the one about keeping its zeros.
const PromptTemplate bin_to_oct{"Переведите двоичное число ", " в восьмеричную систему счисления",
                                HintKind::none, HintKind::none};
const PromptTemplate bin_to_hex{"Переведите двоичное число ", " в шестнадцатеричную систему счисления",
                                HintKind::capital_hex_digits, HintKind::capital_hex_digits};
const PromptTemplate oct_to_bin{"Переведите восьмеричное число ", " в двоичную систему счисления",
                                HintKind::none, HintKind::keep_fraction_zeros};
const PromptTemplate hex_to_bin{"Переведите шестнадцатеричное число ", " в двоичную систему счисления",
                                HintKind::none, HintKind::keep_fraction_zeros};

// One row per entry, in id order; entry k is row k.
const BankRow rows[] = {
    {bin_to_oct, "101011", "53"},
    {bin_to_oct, "1001001", "111"},
    {bin_to_oct, "1101101", "155"},
    {bin_to_oct, "1111001", "171"},
    {bin_to_oct, "1100000", "140"},
    {bin_to_oct, "1101011", "153"},
    {bin_to_oct, "11000", "30"},
    {bin_to_oct, "11010,01", "32,2"},
    {bin_to_oct, "110100,1", "64,4"},
    {bin_to_oct, "110,1", "6,4"},
    {bin_to_oct, "1101,001", "15,1"},
    {bin_to_oct, "11010,11", "32,6"},
    {bin_to_oct, "1101,101", "15,5"},
    {bin_to_oct, "1111,011", "17,3"},
    {bin_to_oct, "100001", "41"},
    {bin_to_hex, "1101001", "69"},
    {bin_to_hex, "101001", "29"},
    {bin_to_hex, "1101101", "6D"},
    {bin_to_hex, "1111001", "79"},
    {bin_to_hex, "1100000", "60"},
    {bin_to_hex, "1011111", "5F"},
    {bin_to_hex, "110100", "34"},
    {bin_to_hex, "11010,01", "1A,4"},
    {bin_to_hex, "100100,1", "24,8"},
    {bin_to_hex, "110,001", "6,2"},
    {bin_to_hex, "1101,011", "D,6"},
    {bin_to_hex, "11110,11", "1E,C"},
    {bin_to_hex, "111,101", "7,A"},
    {bin_to_hex, "1111,0011", "F,3"},
    {bin_to_hex, "111100", "3C"},
    {oct_to_bin, "52", "101010"},
    {oct_to_bin, "63", "110011"},
    {oct_to_bin, "75", "111101"},
    {oct_to_bin, "17", "1111"},
    {oct_to_bin, "21", "10001"},
    {oct_to_bin, "36", "11110"},
    {oct_to_bin, "42", "100010"},
    {oct_to_bin, "103", "1000011"},
    {oct_to_bin, "13,4", "1011,100"},
    {oct_to_bin, "25,2", "10101,010"},
    {oct_to_bin, "31,5", "11001,101"},
    {oct_to_bin, "46,1", "100110,001"},
    {oct_to_bin, "11,1", "1001,001"},
    {oct_to_bin, "42,7", "100010,111"},
    {oct_to_bin, "6,21", "110,010001"},
    {hex_to_bin, "5A", "1011010"},
    {hex_to_bin, "28", "101000"},
    {hex_to_bin, "31", "110001"},
    {hex_to_bin, "4E", "1001110"},
    {hex_to_bin, "B3", "10110011"},
    {hex_to_bin, "75", "1110101"},
    {hex_to_bin, "91", "10010001"},
    {hex_to_bin, "6C", "1101100"},
    {hex_to_bin, "A,3", "1010,0011"},
    {hex_to_bin, "13,8", "10011,1000"},
    {hex_to_bin, "11,C", "10001,1100"},
    {hex_to_bin, "8,6", "1000,0110"},
    {hex_to_bin, "9,2", "1001,0010"},
    {hex_to_bin, "2,7", "10,0111"},
    {hex_to_bin, "5,4", "101,0100"},
};


}  // namespace

const TrainerProfile& radix_quiz_3_profile()
{
    static const QuestionBank bank = bank_from_rows(rows);
    // The session hides the hint labels in this order: Label8, then Label10.
    static const TrainerProfile profile{60, &bank,
        {{HintKind::capital_hex_digits, Control::Label8}, {HintKind::keep_fraction_zeros, Control::Label10}},
        {2300, 3140}, TwipPoint{3000, 5500},
        &radix_quiz_3_main_window(), &radix_quiz_3_rules_window(), &radix_quiz_3_rules_picture(),
        &radix_quiz_3_scratchpad()};
    return profile;
}
