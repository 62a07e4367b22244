// The bank and profile of radix-quiz-2: whole numbers between decimal and
// octal or hexadecimal.

#include "profiles.h"
#include "bank_rows.h"
#include "main_window_layouts.h"
#include "rules_pictures.h"
#include "side_window_layouts.h"

namespace {

// A prompt is its template's words with the number set between them. The
// hint follows the template alone: only answers in hexadecimal need the
// reminder about capital letters, whatever letters the prompt shows.
const PromptTemplate dec_to_oct{"Переведите число ", " из десятичной системы счисления в восьмеричную",
                                HintKind::none, HintKind::none};
const PromptTemplate dec_to_hex{"Переведите число ", " из десятичной системы счисления в шестнадцатеричную",
                                HintKind::capital_hex_digits, HintKind::capital_hex_digits};
const PromptTemplate oct_to_dec{"Переведите восьмеричное число ", " в десятичную систему счисления",
                                HintKind::none, HintKind::none};
const PromptTemplate hex_to_dec{"Переведите шестнадцатеричное число ", " в десятичную систему счисления",
                                HintKind::none, HintKind::none};

// One row per entry, in id order; entry k is row k.
const BankRow rows[] = {
    {dec_to_oct, "9", "11"},
    {dec_to_oct, "10", "12"},
    {dec_to_oct, "13", "15"},
    {dec_to_oct, "17", "21"},
    {dec_to_oct, "19", "23"},
    {dec_to_oct, "24", "30"},
    {dec_to_oct, "27", "33"},
    {dec_to_oct, "66", "102"},
    {dec_to_oct, "71", "107"},
    {dec_to_oct, "80", "120"},
    {dec_to_oct, "85", "125"},
    {dec_to_oct, "49", "61"},
    {dec_to_oct, "90", "132"},
    {dec_to_oct, "96", "140"},
    {dec_to_oct, "35", "43"},
    {dec_to_oct, "52", "64"},
    {dec_to_hex, "20", "14"},
    {dec_to_hex, "42", "2A"},
    {dec_to_hex, "49", "31"},
    {dec_to_hex, "60", "3C"},
    {dec_to_hex, "69", "45"},
    {dec_to_hex, "77", "4D"},
    {dec_to_hex, "88", "58"},
    {dec_to_hex, "110", "6E"},
    {dec_to_hex, "31", "1F"},
    {dec_to_hex, "53", "35"},
    {dec_to_hex, "75", "4B"},
    {dec_to_hex, "80", "50"},
    {dec_to_hex, "26", "1A"},
    {dec_to_hex, "38", "26"},
    {oct_to_dec, "13", "11"},
    {oct_to_dec, "16", "14"},
    {oct_to_dec, "20", "16"},
    {oct_to_dec, "22", "18"},
    {oct_to_dec, "17", "15"},
    {oct_to_dec, "31", "25"},
    {oct_to_dec, "34", "28"},
    {oct_to_dec, "101", "65"},
    // The question asks for 72, which is 110 in octal; "108" would be no
    // octal number, 8 being no octal digit.
    {oct_to_dec, "110", "72"},
    {oct_to_dec, "121", "81"},
    {oct_to_dec, "126", "86"},
    {oct_to_dec, "62", "50"},
    {oct_to_dec, "131", "89"},
    {oct_to_dec, "141", "97"},
    {oct_to_dec, "42", "34"},
    {oct_to_dec, "63", "51"},
    {hex_to_dec, "15", "21"},
    {hex_to_dec, "2B", "43"},
    {hex_to_dec, "32", "50"},
    {hex_to_dec, "3D", "61"},
    {hex_to_dec, "46", "70"},
    {hex_to_dec, "4E", "78"},
    {hex_to_dec, "59", "89"},
    {hex_to_dec, "6F", "111"},
    {hex_to_dec, "1B", "27"},
    {hex_to_dec, "36", "54"},
    {hex_to_dec, "4C", "76"},
    {hex_to_dec, "51", "81"},
    {hex_to_dec, "1C", "28"},
    {hex_to_dec, "27", "39"},
};


}  // namespace

const TrainerProfile& radix_quiz_2_profile()
{
    static const QuestionBank bank = bank_from_rows(rows);
    // Label10 is this window's heading; only Label8 serves as a hint label.
    static const TrainerProfile profile{60, &bank, {{HintKind::capital_hex_digits, Control::Label8}},
        {2300, 3140}, TwipPoint{3000, 5000},
        &radix_quiz_2_main_window(), &radix_quiz_2_rules_window(), &radix_quiz_2_rules_picture(),
        &radix_quiz_2_scratchpad()};
    return profile;
}
