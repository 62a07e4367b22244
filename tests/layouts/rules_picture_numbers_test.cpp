// The worked examples of the three rules pictures, worked out again from their
// own numbers with the tests' reference converter: every equality, every row
// of quotients and remainders, every grouping of binary digits and every row
// of position numbers. A wrong digit anywhere in a picture fails here.
#include <algorithm>
#include <cmath>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "reference_conversion.h"
#include "rules_pictures.h"

namespace {

// A line of a picture as one string: its runs one after the other.
std::string text_of(const PictureText& text)
{
    // Where a line is cut into runs does not matter to the readers below: their patterns see the
    // joined text, with bases and powers written as "_{2}" and "^{3}".
    std::string all;
    for (const PictureRun& run : text.runs)
        all += run.text;
    return all;
}

// Works on a copy, so the caller keeps the blanks that mark the groups of binary digits.
std::string without_blanks(std::string s)
{
    std::erase(s, ' ');
    return s;
}

// Reads the character as a hexadecimal digit, so 'A' gives 10. Where value_of gives nothing the
// result is -1, which equals no remainder and no digit's value.
int digit_value(char c) { return static_cast<int>(value_of(std::string(1, c), 16).value_or(-1)); }

// Binary digits that make one digit of the base: 3 for 8, 4 for 16. Meant for powers of two only;
// rounding keeps a logarithm just under a whole number from being cut down.
int bits_of(int base) { return static_cast<int>(std::lround(std::log2(base))); }

// Keeps empty parts, and gives the whole text as one part when the separator does not occur. The
// separator must not be empty, or the search would never move on.
std::vector<std::string> split(const std::string& s, const std::string& separator)
{
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (std::size_t at; (at = s.find(separator, from)) != std::string::npos; from = at + separator.size())
        parts.push_back(s.substr(from, at - from));
    parts.push_back(s.substr(from));
    return parts;
}

// --- Equalities -------------------------------------------------------------

// One side of an equality: a number in a base ("1 001,110_{2}"), the unknown
// ("?_{8}"), a sum of terms ("1*8^{2} + 5*8^{1}", "16 + 8 + 1"), or a whole
// number in decimal.
struct Term {
    int digit;
    std::optional<int> base;  // digit * base^power, or a plain number
    int power = 0;
    // pow works in floating point, so its result is rounded rather than cut: 5*8^{1} gives 5 * 8 =
    // 40. Without a base the term is just its number.
    int value() const { return base ? digit * static_cast<int>(std::lround(std::pow(*base, power))) : digit; }
};

// The fields tell the forms apart: `base` is set for a written number and for the unknown, `terms`
// is filled only for a sum.
struct Side {
    std::string number;  // as written, blanks included
    std::optional<int> base;
    bool unknown = false;
    std::vector<Term> terms;  // a sum (a lone decimal number is a sum of one term)
};

// Tries the whole text as a number in a base, then as the unknown, and only then cuts it into
// terms. A single unreadable term gives nullopt, which the caller reports as a failure, so odd
// text is not passed over.
std::optional<Side> read_side(const std::string& text)
{
    // Blanks and a comma may follow the first digit: "1 001,110_{2}" gives the number "1 001,110",
    // blanks kept, and the base 2.
    static const std::regex based(R"(([0-9A-F][0-9A-F ,]*)_\{(\d+)\})");
    static const std::regex unknown(R"(\?_\{(\d+)\})");
    // The factor in front is optional: "2^{3}" is read as 1*2^{3}, hence the 1 filled in below.
    static const std::regex power_term(R"((?:(\d+|[A-F])\*)?(\d+)\^\{(\d+)\})");
    static const std::regex plain_term(R"(\d+)");
    std::smatch m;
    if (std::regex_match(text, m, based))
        return Side{m[1], std::stoi(m[2]), false, {}};
    if (std::regex_match(text, m, unknown))
        return Side{"", std::stoi(m[1]), true, {}};
    Side sum;
    for (const std::string& term : split(text, " + ")) {
        if (std::regex_match(term, m, power_term))
            sum.terms.push_back({m[1].matched ? std::stoi(m[1]) : 1, std::stoi(m[2]), std::stoi(m[3])});
        else if (std::regex_match(term, m, plain_term))
            sum.terms.push_back({std::stoi(term), std::nullopt});
        else
            return std::nullopt;
    }
    return sum;
}

// `base` decides which field is read, the number or the terms. The unknown has a base but an empty
// number, so callers must leave it out first.
double value_of_side(const Side& side)
{
    if (side.base)
        return value_of(without_blanks(side.number), *side.base).value_or(-1);
    double total = 0;
    for (const Term& term : side.terms)
        total += term.value();
    return total;
}

// The equalities of a picture: a line that ends in " =" goes on in the next,
// which starts with "= ".
std::vector<std::string> equalities_of(const RulesPicture& picture)
{
    std::vector<std::string> chains;
    bool continued = false;
    for (const PictureText& text : picture.texts) {
        const std::string line = text_of(text);
        if (line.find(" = ") == std::string::npos && !line.starts_with("= "))
            continue;
        // Prose that names a power ("т.к. 8 = 2^{3}") is checked on its own below.
        if (std::any_of(line.begin(), line.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
            continue;
        // The line before already ends in " =", so only the "=" at the start is dropped: "a =" and
        // "= b" join to "a = b". Lines skipped above leave `continued` as it was, so a label
        // standing between the two halves does not break the chain.
        if (continued && line.starts_with("= "))
            chains.back() += line.substr(1);
        else
            chains.push_back(line);
        continued = line.ends_with(" =");
    }
    // A last " =" that nothing continued would stay stuck to the final side and make it
    // unreadable, so it is cut off.
    for (std::string& chain : chains)
        if (chain.ends_with(" ="))
            chain.resize(chain.size() - 2);
    return chains;
}

// The blank-separated groups of a binary number beside its octal or
// hexadecimal form: each group is one digit of the other number.
void expect_groups_match_digits(const std::string& binary, const std::string& other, int base)
{
    // For example, "1 001,110" against "11,6" in base 8 gives the groups 1, 001 and 110, which
    // must be worth the digits 1, 1 and 6.
    SCOPED_TRACE(binary + " against " + other);
    const int bits = bits_of(base);
    const auto comma = binary.find(',');
    const std::string whole = binary.substr(0, comma);
    const std::string fraction = comma == std::string::npos ? "" : binary.substr(comma + 1);
    std::vector<std::string> groups = split(whole, " ");
    // Taken before the fraction's groups are added, so that the comma's place can be compared too;
    // without this "1 001,110" would also agree with "1,16".
    const std::size_t whole_groups = groups.size();
    // Splitting an empty fraction would still give one empty group, and the count would be one too
    // many.
    if (!fraction.empty())
        for (const std::string& group : split(fraction, " "))
            groups.push_back(group);
    const std::string digits = without_blanks(other);
    const auto other_comma = digits.find(',');
    ASSERT_EQ(other_comma == std::string::npos ? digits.size() : other_comma, whole_groups) << "whole digits";
    const std::string other_digits = [&] {
        std::string d = digits;
        std::erase(d, ',');
        return d;
    }();
    ASSERT_EQ(groups.size(), other_digits.size());
    for (std::size_t i = 0; i < groups.size(); ++i) {
        // Only the first group may be short: its zeros in front are left out.
        if (i == 0)
            EXPECT_LE(groups[i].size(), static_cast<std::size_t>(bits)) << groups[i];
        else
            EXPECT_EQ(groups[i].size(), static_cast<std::size_t>(bits)) << groups[i];
        EXPECT_EQ(value_of(groups[i], 2), digit_value(other_digits[i])) << "group " << groups[i];
    }
}

// Each term of a sum by powers is a digit of the number, at its place.
void expect_terms_are_the_digits(const Side& number, const Side& sum)
{
    // Builds the terms the number calls for and compares them one by one, so their order counts as
    // well, highest power first. "150" in base 8 wants 1*8^{2} and 5*8^{1}; its last 0 gives no
    // term.
    const std::string digits = without_blanks(number.number);
    ASSERT_EQ(digits.find(','), std::string::npos) << "powers of a whole number only";
    std::vector<Term> wanted;
    for (std::size_t i = 0; i < digits.size(); ++i)
        if (digits[i] != '0')
            wanted.push_back({digit_value(digits[i]), number.base, static_cast<int>(digits.size() - 1 - i)});
    // Must stop here on a difference, as the loop below indexes both lists.
    ASSERT_EQ(sum.terms.size(), wanted.size()) << digits << ": a term for each digit other than 0";
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        EXPECT_EQ(sum.terms[i].digit, wanted[i].digit) << "term " << i;
        EXPECT_EQ(sum.terms[i].base, wanted[i].base) << "term " << i;
        EXPECT_EQ(sum.terms[i].power, wanted[i].power) << "term " << i;
    }
}

void expect_equality_holds(const std::string& chain)
{
    // Example: "150_{8} = 1*8^{2} + 5*8^{1} = 64 + 40 = 104_{10}". The later sides are each
    // compared with the first, 104 in value; then the powers are matched to the digits 1 and 5,
    // and 64 and 40 to the powers.
    SCOPED_TRACE(chain);
    std::vector<Side> sides;
    for (const std::string& part : split(chain, " = ")) {
        const std::optional<Side> side = read_side(part);
        ASSERT_TRUE(side.has_value()) << "cannot read \"" << part << "\"";
        sides.push_back(*side);
    }
    ASSERT_GE(sides.size(), 2u);
    const Side& first = sides.front();
    ASSERT_TRUE(first.base && !first.unknown) << "an equality starts with a number in its base";
    const std::string number = without_blanks(first.number);
    for (std::size_t i = 1; i < sides.size(); ++i) {
        const Side& side = sides[i];
        if (side.unknown)
            continue;
        // Numbers with a comma have fractional values, so the comparison allows for the last bits
        // of a double.
        EXPECT_DOUBLE_EQ(value_of_side(side), value_of_side(first)) << "side " << i;
        if (side.base) {
            // Written as the conversion writes it.
            EXPECT_EQ(reference_answer(number, *first.base, *side.base), without_blanks(side.number));
            // A blank in a number marks its grouping. Only a grouped binary number beside an
            // ungrouped one is compared group by group; the next condition does the same with the
            // binary number on the right.
            if (*first.base == 2 && side.number.find(' ') == std::string::npos && first.number.find(' ') != std::string::npos)
                expect_groups_match_digits(first.number, side.number, *side.base);
            if (*side.base == 2 && side.number.find(' ') != std::string::npos)
                expect_groups_match_digits(side.number, first.number, *first.base);
        }
    }
    // A sum by powers lists the digits; the plain sum after it, their values.
    for (std::size_t i = 1; i + 1 < sides.size(); ++i) {
        const Side& powers = sides[i];
        // Passes over numbers in a base, which have no terms, and plain sums, whose terms have no
        // base of their own.
        if (powers.terms.empty() || !powers.terms.front().base)
            continue;
        expect_terms_are_the_digits(first, powers);
        const Side& values = sides[i + 1];
        // The same count is needed before the terms are compared by index: 1*8^{2} with 64,
        // 5*8^{1} with 40. Equal totals alone would let two wrong values cancel out.
        ASSERT_EQ(values.terms.size(), powers.terms.size()) << "a value for each power";
        for (std::size_t t = 0; t < values.terms.size(); ++t)
            EXPECT_EQ(values.terms[t].value(), powers.terms[t].value()) << "term " << t;
    }
}

// --- Divisions --------------------------------------------------------------

struct Division {
    // One division as the picture shows it. There is one quotient more than remainders, since the
    // row of quotients runs on to the final 0. `result` stays empty when no answer line is found,
    // and the check of the digits then fails.
    std::string number;  // in decimal
    int base;
    std::vector<std::string> quotients, remainders;
    std::string result;
};

// Finds the text closest in height to the label that fits the pattern and whose width covers the
// label's left edge, so a neighbouring column is not picked up. Gives nullptr if there is none;
// the pointer leads into the picture's own texts.
const PictureText* nearest(const RulesPicture& picture, const PictureText& label, const std::regex& pattern,
                           bool above)
{
    const PictureText* best = nullptr;
    for (const PictureText& text : picture.texts) {
        // Baselines grow downwards. Both comparisons are strict, so the label itself and texts on
        // its row do not count.
        const bool on_side = above ? text.baseline < label.baseline : text.baseline > label.baseline;
        const bool spans = text.left <= label.left && label.left < text.left + text.width;
        if (on_side && spans && std::regex_match(text_of(text), pattern) &&
            (!best || std::abs(text.baseline - label.baseline) < std::abs(best->baseline - label.baseline)))
            best = &text;
    }
    return best;
}

// The numbers on a label's baseline, right of it and left of the next label.
std::vector<std::string> row_after(const RulesPicture& picture, const PictureText& label)
{
    // Two divisions may stand side by side on one row. The nearest repeat of the same label to the
    // right ends this row; without one it runs to the picture's edge.
    int end = picture.width;
    for (const PictureText& text : picture.texts)
        if (text.baseline == label.baseline && text.left > label.left && text_of(text) == text_of(label))
            end = std::min(end, text.left);
    std::vector<const PictureText*> row;
    for (const PictureText& text : picture.texts)
        if (text.baseline == label.baseline && text.left > label.left && text.left < end)
            row.push_back(&text);
    // Numbers are put in reading order by position, so the order in which the picture lists its
    // texts does not matter.
    std::sort(row.begin(), row.end(), [](auto* a, auto* b) { return a->left < b->left; });
    std::vector<std::string> numbers;
    for (const PictureText* text : row)
        numbers.push_back(text_of(*text));
    return numbers;
}

std::vector<Division> divisions_of(const RulesPicture& picture)
{
    // Both patterns have to fit a whole line, so a longer line that merely contains such an
    // equality is not taken for a question or an answer.
    static const std::regex question(R"((\d+)_\{10\} = \?_\{(\d+)\})");
    static const std::regex answer(R"((\d+)_\{10\} = ([0-9A-F]+)_\{(\d+)\})");
    std::vector<Division> divisions;
    for (const PictureText& label : picture.texts) {
        if (text_of(label) != "Частные:")
            continue;
        // Each label of quotients stands for one division. Its question is looked up above it, its
        // remainders below at the same left edge, and the answer below those remainders.
        Division d{};
        const PictureText* heading = nearest(picture, label, question, true);
        const PictureText* remainders_label = nullptr;
        for (const PictureText& text : picture.texts)
            if (text_of(text) == "Остатки:" && text.left == label.left && text.baseline > label.baseline &&
                (!remainders_label || text.baseline < remainders_label->baseline))
                remainders_label = &text;
        // Reports the broken division and goes on, so the remaining ones are still read.
        if (!heading || !remainders_label) {
            ADD_FAILURE() << "quotients at row " << label.baseline << " without their question or remainders";
            continue;
        }
        std::smatch m;
        // The match keeps iterators into this string, so the string needs a name and must live
        // until the parts have been copied.
        const std::string heading_text = text_of(*heading);
        std::regex_match(heading_text, m, question);
        d.number = m[1];
        d.base = std::stoi(m[2]);
        d.quotients = row_after(picture, label);
        d.remainders = row_after(picture, *remainders_label);
        if (const PictureText* result = nearest(picture, *remainders_label, answer, false)) {
            const std::string result_text = text_of(*result);
            std::regex_match(result_text, m, answer);
            EXPECT_EQ(m[1], d.number) << result_text;
            EXPECT_EQ(std::stoi(m[3]), d.base) << result_text;
            d.result = m[2];
        }
        divisions.push_back(d);
    }
    return divisions;
}

// Example: 25 by 8 has the quotients 25, 3, 0 and the remainders 1, 3. Read from the right they
// give "31", which must be both the picture's answer and the reference converter's.
void expect_division_holds(const Division& d)
{
    SCOPED_TRACE(d.number + " divided by " + std::to_string(d.base));
    // A remainder above 9 carries its digit in brackets: "12(C)" gives 12 for the arithmetic and C
    // for the result.
    static const std::regex remainder(R"((\d+)(?:\(([0-9A-F])\))?)");
    // These two counts guard the indexing in the loop: every step reads the next quotient and the
    // remainder of the same number.
    ASSERT_GE(d.quotients.size(), 2u);
    ASSERT_EQ(d.remainders.size() + 1, d.quotients.size()) << "a remainder below each gap between quotients";
    EXPECT_EQ(d.quotients.front(), d.number) << "the first quotient is the number";
    EXPECT_EQ(d.quotients.back(), "0") << "divided until the quotient is 0";
    std::string digits_read_back;
    for (std::size_t i = 0; i + 1 < d.quotients.size(); ++i) {
        const int q = std::stoi(d.quotients[i]);
        EXPECT_EQ(d.quotients[i + 1], std::to_string(q / d.base)) << "quotient " << i + 1;
        std::smatch m;
        ASSERT_TRUE(std::regex_match(d.remainders[i], m, remainder)) << d.remainders[i];
        EXPECT_EQ(std::stoi(m[1]), q % d.base) << "remainder " << i;
        // The bracketed digit wins if there is one. A two-digit remainder without brackets becomes
        // '?', which is no digit, so the missing letter is caught instead of its first figure
        // being used.
        const std::string digit = m[2].matched ? std::string(m[2]) : std::string(m[1]);
        EXPECT_EQ(digit_value(digit.size() == 1 ? digit[0] : '?'), q % d.base) << "the digit of remainder " << i;
        // Inserting in front turns the order round: the first remainder ends up as the last digit.
        digits_read_back.insert(digits_read_back.begin(), digit.size() == 1 ? digit[0] : '?');
    }
    EXPECT_EQ(d.result, digits_read_back) << "the remainders read from right to left";
    EXPECT_EQ(reference_answer(d.number, 10, d.base), d.result);
}

// --- Groups of binary digits, cell by cell ----------------------------------

struct Grouping {
    // A cell is kept as written and holds one group, or the two groups around the comma, as in
    // "011,100".
    std::string binary;  // the number grouped
    int base;
    std::vector<std::string> cells;
};

std::vector<Grouping> groupings_of(const RulesPicture& picture)
{
    // Only bases 8 and 16 are accepted, so a group is 3 or 4 digits long.
    static const std::regex question(R"(([01]+,?[01]*)_\{2\} = \?_\{(8|16)\})");
    static const std::regex cell(R"([01]+(,[01]+)?)");
    std::vector<Grouping> groupings;
    for (const PictureText& heading : picture.texts) {
        std::smatch m;
        const std::string heading_text = text_of(heading);
        if (!std::regex_match(heading_text, m, question))
            continue;
        Grouping g{m[1], std::stoi(m[2]), {}};
        // The cells of digits below the question, within its column, on the nearest row.
        std::vector<const PictureText*> cells;
        // No row found yet. The search then takes the highest row below the question, whatever
        // order the texts come in.
        int row = -1;
        for (const PictureText& text : picture.texts)
            if (text.baseline > heading.baseline && text.left >= heading.left &&
                text.left < heading.left + heading.width && std::regex_match(text_of(text), cell) &&
                (row < 0 || text.baseline <= row)) {
                // A row nearer to the question replaces the cells collected so far; cells on the
                // same row are added to them.
                if (text.baseline < row)
                    cells.clear();
                row = text.baseline;
                cells.push_back(&text);
            }
        std::sort(cells.begin(), cells.end(), [](auto* a, auto* b) { return a->left < b->left; });
        for (const PictureText* text : cells)
            g.cells.push_back(text_of(*text));
        groupings.push_back(g);
    }
    return groupings;
}

void expect_grouping_holds(const Grouping& g)
{
    // Example: "1011,1" in base 8, in the cells "1" and "011,100". Joined they are the number with
    // two zeros added, the groups are 1, 011 and 100, and the digits come out as "13,4".
    std::string joined;
    for (const std::string& c : g.cells)
        joined += c;
    SCOPED_TRACE(g.binary + " in cells " + joined);
    const int bits = bits_of(g.base);
    // The number itself, its fractional part filled with zeros to whole groups.
    const auto comma = g.binary.find(',');
    std::string padded = g.binary;
    if (comma != std::string::npos) {
        const std::size_t fraction = g.binary.size() - comma - 1;
        // The outer remainder matters when the fraction already fills its groups: for 3 digits in
        // base 8 it turns 3 - 0 into 0, where a whole group of zeros would otherwise be added. For
        // 1 digit it gives 2.
        padded.append((bits - fraction % bits) % bits, '0');
    }
    EXPECT_EQ(joined, padded);
    // One group a cell; the cell at the comma holds the groups on both sides of it.
    std::vector<std::string> groups;
    for (const std::string& c : g.cells)
        for (const std::string& group : split(c, ","))
            groups.push_back(group);
    ASSERT_FALSE(groups.empty());
    // Starts at the second group: the first may be short, because no zeros are added in front of
    // the number.
    for (std::size_t i = 1; i < groups.size(); ++i)
        EXPECT_EQ(groups[i].size(), static_cast<std::size_t>(bits)) << "group " << groups[i];
    EXPECT_LE(groups.front().size(), static_cast<std::size_t>(bits));
    // The digits the groups give are the conversion's.
    std::string digits;
    for (const std::string& c : g.cells) {
        // The cell pattern allows only 0 and 1, with digits on both sides of a comma, so each part
        // has a value. The comma goes back in before the second part.
        const std::vector<std::string> parts = split(c, ",");
        for (std::size_t i = 0; i < parts.size(); ++i)
            digits += std::string(i > 0 ? "," : "") + "0123456789ABCDEF"[static_cast<int>(*value_of(parts[i], 2))];
    }
    EXPECT_EQ(digits, reference_answer(g.binary, 2, g.base));
}

// --- Position numbers and powers in prose -----------------------------------

// Small numbers above the digits of a number: its places, counted from 0 at
// the last digit.
void expect_positions_hold(const RulesPicture& picture)
{
    for (const PictureText& text : picture.texts)
        for (const PictureRun& run : text.runs)
            if (run.marks) {
                SCOPED_TRACE(run.text);
                // Labels are matched to characters by index: "150" needs "2", "1", "0". Any
                // character counts as a place, so a marked run must be a bare whole number.
                ASSERT_EQ(run.marks->labels.size(), run.text.size());
                for (std::size_t i = 0; i < run.text.size(); ++i)
                    EXPECT_EQ(run.marks->labels[i], std::to_string(run.text.size() - 1 - i));
            }
}

int powers_in_prose(const RulesPicture& picture)
{
    // Searched for anywhere in a line, unlike the patterns above. The digits must stand right
    // before " = ", so a number with its base, as in "8_{10} = 2^{3}", is not counted.
    static const std::regex power(R"((\d+) = (\d+)\^\{(\d+)\})");
    int found = 0;
    for (const PictureText& text : picture.texts) {
        const std::string line = text_of(text);
        for (auto it = std::sregex_iterator(line.begin(), line.end(), power); it != std::sregex_iterator(); ++it) {
            const std::smatch& m = *it;
            EXPECT_EQ(std::stoi(m[1]), std::lround(std::pow(std::stoi(m[2]), std::stoi(m[3])))) << m[0];
            ++found;
        }
    }
    // The count goes back to the caller because a picture in which nothing was found would
    // otherwise pass.
    return found;
}

// --- The table of the pictures ----------------------------------------------

struct PictureCase {
    // The picture is given as a function, so it is asked for when a test runs and not while this
    // table is being set up.
    const char* name;
    const RulesPicture& (*picture)();
    // How many of each the picture shows: a reader that finds fewer has missed some.
    std::size_t equalities, divisions, groupings, marked_numbers;
    int powers_in_prose;
};

void PrintTo(const PictureCase& c, std::ostream* out) { *out << c.name; }

// The zeros are checked as well: a division or grouping found where none is listed fails the
// count.
const PictureCase pictures[] = {
    {"radix_quiz_1", radix_quiz_1_rules_picture, 4, 1, 0, 1, 0},
    {"radix_quiz_2", radix_quiz_2_rules_picture, 8, 2, 0, 2, 0},
    {"radix_quiz_3", radix_quiz_3_rules_picture, 8, 0, 2, 0, 2},
};

class RulesPictureNumbers : public testing::TestWithParam<PictureCase> {};

TEST_P(RulesPictureNumbers, EveryEqualityHolds)
{
    const std::vector<std::string> chains = equalities_of(GetParam().picture());
    // Counted after joining, so an equality spread over two lines is one. EXPECT rather than
    // ASSERT lets the equalities that were found be checked even if the count is wrong.
    EXPECT_EQ(chains.size(), GetParam().equalities);
    for (const std::string& chain : chains)
        expect_equality_holds(chain);
}

TEST_P(RulesPictureNumbers, EveryDivisionGivesItsQuotientsRemaindersAndResult)
{
    const std::vector<Division> divisions = divisions_of(GetParam().picture());
    EXPECT_EQ(divisions.size(), GetParam().divisions);
    for (const Division& d : divisions)
        expect_division_holds(d);
}

TEST_P(RulesPictureNumbers, EveryGroupingSplitsTheNumberAtTheComma)
{
    const std::vector<Grouping> groupings = groupings_of(GetParam().picture());
    EXPECT_EQ(groupings.size(), GetParam().groupings);
    for (const Grouping& g : groupings)
        expect_grouping_holds(g);
}

TEST_P(RulesPictureNumbers, PositionNumbersAndPowersInTheRulesAreRight)
{
    const RulesPicture& picture = GetParam().picture();
    // Counted apart from the check of the labels, which has nothing to compare in a picture
    // without marks and would pass.
    std::size_t marked = 0;
    for (const PictureText& text : picture.texts)
        for (const PictureRun& run : text.runs)
            marked += run.marks ? 1 : 0;
    EXPECT_EQ(marked, GetParam().marked_numbers);
    expect_positions_hold(picture);
    EXPECT_EQ(powers_in_prose(picture), GetParam().powers_in_prose);
}

// Runs each of the four tests once per picture, with the picture's name at the end of the test's
// name.
INSTANTIATE_TEST_SUITE_P(Pictures, RulesPictureNumbers, testing::ValuesIn(pictures),
                         [](const testing::TestParamInfo<PictureCase>& info) { return std::string(info.param.name); });

}  // namespace
