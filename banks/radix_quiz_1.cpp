// The bank and profile of radix-quiz-1: whole numbers between binary and decimal.

#include "profiles.h"
#include "bank_rows.h"
#include "main_window_layouts.h"
#include "rules_pictures.h"
#include "side_window_layouts.h"

namespace {

// This program shows no hint label: every entry's hint is none.
const PromptTemplate dec_to_bin{"Переведите число ", " из десятичной системы счисления в двоичную"};
const PromptTemplate bin_to_dec{"Переведите двоичное число ", " в десятичную систему счисления"};

// One row per entry, in id order; entry k is row k.
const BankRow rows[] = {
    {dec_to_bin, "3", "11"},
    {dec_to_bin, "4", "100"},
    {dec_to_bin, "5", "101"},
    {dec_to_bin, "6", "110"},
    {dec_to_bin, "7", "111"},
    {dec_to_bin, "8", "1000"},
    {dec_to_bin, "9", "1001"},
    {bin_to_dec, "10", "2"},
    {bin_to_dec, "11", "3"},
    {bin_to_dec, "101", "5"},
    {bin_to_dec, "110", "6"},
    {bin_to_dec, "100", "4"},
    {bin_to_dec, "111", "7"},
    {bin_to_dec, "1000", "8"},
    {dec_to_bin, "10", "1010"},
    {dec_to_bin, "11", "1011"},
    {dec_to_bin, "12", "1100"},
    {dec_to_bin, "13", "1101"},
    {dec_to_bin, "14", "1110"},
    {dec_to_bin, "15", "1111"},
    {bin_to_dec, "1001", "9"},
    {bin_to_dec, "1010", "10"},
    {bin_to_dec, "1011", "11"},
    {bin_to_dec, "1100", "12"},
    {bin_to_dec, "1101", "13"},
    {bin_to_dec, "1110", "14"},
    {bin_to_dec, "1111", "15"},
    {dec_to_bin, "16", "10000"},
    {dec_to_bin, "17", "10001"},
    {dec_to_bin, "18", "10010"},
    {dec_to_bin, "19", "10011"},
    {dec_to_bin, "20", "10100"},
    {dec_to_bin, "21", "10101"},
    {dec_to_bin, "22", "10110"},
    {dec_to_bin, "23", "10111"},
    {dec_to_bin, "24", "11000"},
    {dec_to_bin, "25", "11001"},
    {dec_to_bin, "26", "11010"},
    {dec_to_bin, "27", "11011"},
    {dec_to_bin, "28", "11100"},
    {dec_to_bin, "29", "11101"},
    {dec_to_bin, "30", "11110"},
    {dec_to_bin, "31", "11111"},
    {bin_to_dec, "10000", "16"},
    {bin_to_dec, "10001", "17"},
    {bin_to_dec, "10010", "18"},
    {bin_to_dec, "10011", "19"},
    {bin_to_dec, "10100", "20"},
    {bin_to_dec, "10101", "21"},
    {bin_to_dec, "10110", "22"},
    {bin_to_dec, "10111", "23"},
    {bin_to_dec, "11000", "24"},
    {bin_to_dec, "11001", "25"},
    {bin_to_dec, "11010", "26"},
    {bin_to_dec, "11011", "27"},
    {bin_to_dec, "11100", "28"},
    {bin_to_dec, "11101", "29"},
    {bin_to_dec, "11110", "30"},
    {bin_to_dec, "11111", "31"},
};

}  // namespace

const TrainerProfile& radix_quiz_1_profile()
{
    static const QuestionBank bank = bank_from_rows(rows);
    // Check button moved to (2000, 2640): over the lower part of Text1, as the
    // layout of this window has it. No hint labels, so no results position.
    static const TrainerProfile profile{59, &bank, {}, {2000, 2640}, std::nullopt,
        &radix_quiz_1_main_window(), &radix_quiz_1_rules_window(), &radix_quiz_1_rules_picture(),
        &radix_quiz_1_scratchpad()};
    return profile;
}
