/*
 * Makes up the texts that the reliability tests leave in the answer box, from the right answer
 * through near misses to huge and malformed input. pick_answer_kind chooses a kind by weighted
 * chance and make_answer builds a text of that kind around the right answer. Every decision is
 * drawn from the ChoiceSource, so the same seed or bytes give the same text, and the order and
 * number of draws are part of that.
 */
#include "answer_texts.h"

#include <array>
#include <cctype>
#include <utility>

namespace {

constexpr std::size_t megabyte_length = 1 << 20;

// Latin letters and digits with a Cyrillic letter that looks the same.
const std::array<std::pair<char, const char*>, 8> look_alikes{{
    {'A', "А"}, {'B', "В"}, {'C', "С"}, {'E', "Е"},
    {'a', "а"}, {'c', "с"}, {'e', "е"}, {'0', "О"},
}};

// Works byte by byte. The cast to unsigned char is needed because the ctype functions are
// undefined for negative values, which bytes of UTF-8 letters can be.
std::string other_case(std::string text)
{
    for (char& c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isupper(byte))
            c = static_cast<char>(std::tolower(byte));
        else if (std::islower(byte))
            c = static_cast<char>(std::toupper(byte));
    }
    return text;
}

// Swaps every comma and point, so "1,5" becomes "1.5". A text with neither gets a fraction
// instead: "101" becomes "101,0".
std::string point_for_comma(std::string text)
{
    bool changed = false;
    for (char& c : text) {
        if (c == ',' || c == '.') {
            c = c == ',' ? '.' : ',';
            changed = true;
        }
    }
    return changed ? text : text + ",0";
}

// Replaces just the first letter or digit that has a look-alike; without one, a Cyrillic letter is
// added at the end so that the text still differs. The replacement is longer than one byte, hence
// the separate result string.
std::string cyrillic_look_alike(const std::string& text)
{
    std::string result;
    bool changed = false;
    for (char c : text) {
        const char* replacement = nullptr;
        for (const auto& [latin, cyrillic] : look_alikes)
            if (c == latin && !changed)
                replacement = cyrillic;
        if (replacement != nullptr) {
            result += replacement;
            changed = true;
        } else {
            result += c;
        }
    }
    return changed ? result : result + "О";
}

std::string megabyte(const std::string& right_answer, ChoiceSource& choices)
{
    switch (choices.pick(3)) {
    case 0:  // the right answer, then a megabyte of blanks
        return right_answer + std::string(megabyte_length, ' ');
    case 1: {  // the right answer over and over
        // An empty text would never grow by doubling, so "1" takes its place.
        std::string text = right_answer.empty() ? "1" : right_answer;
        // Doubles until the length is reached, so it can overshoot: "101" ends at 1,572,864 bytes.
        while (text.size() < megabyte_length)
            text += text;
        return text;
    }
    default:  // a megabyte of digits with a NUL in the middle
        std::string text(megabyte_length, '7');
        text[megabyte_length / 2] = '\0';
        return text;
    }
}

}  // namespace

// A used-up byte source gives 0 for every pick, which means no megabyte and the right answer, or
// an empty one if right_percent is 0.
AnswerKind pick_answer_kind(ChoiceSource& choices, unsigned right_percent)
{
    if (choices.chance(1))
        return AnswerKind::megabyte;
    if (choices.pick(100) < right_percent)
        return AnswerKind::right;
    // Of the wrong answers 10 per cent are empty, 6 blanks, 64 near misses and 20 odd texts.
    const unsigned roll = choices.pick(100);
    if (roll < 10)
        return AnswerKind::empty;
    if (roll < 16)
        return AnswerKind::blanks_only;
    // Relies on the enum order: the nine kinds from other_case to nul_inside must stay together,
    // as the pick gives an offset of 0 to 8 from the first.
    if (roll < 80)  // an even share for each near miss
        return static_cast<AnswerKind>(static_cast<int>(AnswerKind::other_case) +
                                       choices.pick(static_cast<int>(AnswerKind::nul_inside) -
                                                    static_cast<int>(AnswerKind::other_case) + 1));
    const AnswerKind exotic[] = {AnswerKind::emoji, AnswerKind::right_to_left, AnswerKind::combining_mark,
                                 AnswerKind::raw_bytes};
    return exotic[choices.pick(4)];
}

std::string make_answer(AnswerKind kind, const std::string& right_answer, ChoiceSource& choices)
{
    const std::string& a = right_answer;
    // A byte position from 0 to the full length, so an insertion can also land at either end. It
    // is drawn before the switch even for kinds that ignore it; moving it would change the texts a
    // given seed produces.
    const std::size_t inside = a.empty() ? 0 : choices.pick(static_cast<unsigned>(a.size()) + 1);
    switch (kind) {
    case AnswerKind::empty:
        return "";
    case AnswerKind::blanks_only:
        return std::string(1 + choices.pick(4), ' ');
    case AnswerKind::right:
        return a;
    case AnswerKind::other_case:
        return other_case(a);
    case AnswerKind::blank_around: {
        const char* blanks[] = {" ", "\t", "\u00A0", "  "};  // the third is a no-break space
        const std::string blank = blanks[choices.pick(4)];
        return choices.pick(2) == 0 ? blank + a : a + blank;
    }
    case AnswerKind::blank_inside:
        return a.substr(0, inside) + " " + a.substr(inside);
    case AnswerKind::leading_zero:
        return "0" + a;
    case AnswerKind::point_for_comma:
        return point_for_comma(a);
    case AnswerKind::cyrillic_look_alike:
        return cyrillic_look_alike(a);
    case AnswerKind::last_character_lost:
        return a.empty() ? a : a.substr(0, a.size() - 1);
    case AnswerKind::character_added:
        // The index picks one character of the literal, so a single "0" or "1" is added.
        return a + "01"[choices.pick(2)];
    case AnswerKind::nul_inside:
        // Built with an explicit length, because a literal "\0" would be read as an empty string.
        return a.substr(0, inside) + std::string(1, '\0') + a.substr(inside);
    case AnswerKind::megabyte:
        return megabyte(a, choices);
    case AnswerKind::emoji: {
        const char* emoji[] = {"😀", "👍🏽", "👨‍👩‍👧", "🔟"};
        return choices.pick(2) == 0 ? emoji[choices.pick(4)] : a + emoji[choices.pick(4)];
    }
    case AnswerKind::right_to_left: {
        // Hebrew, Arabic-Indic digits, and the right answer behind a right-to-left override.
        const std::string texts[] = {"שלום", "١٠١١", "\u202E" + a, a + "\u200F"};
        return texts[choices.pick(4)];
    }
    case AnswerKind::combining_mark:
        return a + "\u0301";
    case AnswerKind::raw_bytes:
        // Ignores the right answer; up to 64 bytes that need not be valid UTF-8.
        return choices.raw_bytes(64);
    }
    return a;
}
