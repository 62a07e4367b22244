// The rules pictures of the three trainers: worked examples of the
// conversion methods, drawn on speckled paper. Rows and columns are pixels of
// the finished picture; a text's `baseline` is the row just below the foot of
// its digits.
#include "rules_pictures.h"

#include <string>
#include <utility>

namespace {

constexpr Rgb olive{60, 90, 25};
constexpr Rgb navy{15, 10, 85};
constexpr Rgb black{0, 0, 0};
constexpr Rgb table_green{45, 100, 35};
constexpr Rgb divider_green{25, 65, 20};
constexpr Rgb table_navy{20, 10, 60};
constexpr Rgb group_grey{90, 90, 90};

constexpr Rgb beige{225, 218, 184};
constexpr Rgb beige_pink{234, 225, 216};

PictureRun bold(std::string text, Rgb colour, int size) { return {std::move(text), colour, size, true}; }
PictureRun regular(std::string text, Rgb colour, int size) { return {std::move(text), colour, size, false}; }

// A run of digits with small position numbers above them.
PictureRun numbered(std::string digits, std::vector<std::string> positions, Rgb colour, int size,
                    int positions_baseline, int positions_size)
{
    PictureRun run = bold(std::move(digits), colour, size);
    run.marks = PictureMarks{std::move(positions), positions_baseline, positions_size, false, colour};
    return run;
}

PictureText line(int left, int width, int baseline, Alignment alignment, std::vector<PictureRun> runs)
{
    return {left, width, baseline, alignment, std::move(runs)};
}

PictureText centred(int left, int width, int baseline, std::vector<PictureRun> runs)
{
    return line(left, width, baseline, Alignment::centre, std::move(runs));
}

// One number centred on column `centre2 / 2`: doubled, so that the middle
// between two numbers can be given exactly.
PictureText centred_on(int centre2, int baseline, PictureRun run)
{
    constexpr int half_box = 40;
    return centred(centre2 / 2 - half_box, 2 * half_box + centre2 % 2, baseline, {std::move(run)});
}

// A frame of thin lines one pixel wide, corners included.
void add_frame(std::vector<PictureLine>& lines, int left, int top, int right, int bottom, Rgb colour)
{
    lines.push_back({left, top, right, top, colour});
    lines.push_back({left, bottom, right, bottom, colour});
    lines.push_back({left, top, left, bottom, colour});
    lines.push_back({right, top, right, bottom, colour});
}

// ---------------------------------------------------------------------------
// radix-quiz-1: division by 2 (olive, upper half), powers of 2 (navy, lower).

RulesPicture make_radix_quiz_1_picture()
{
    RulesPicture p{450, 310, {beige, 0x1d2c3b4au, 12}, {}, {}, {}};
    constexpr int big = 25;  // the lines with lowered or raised digits
    constexpr int row = 27;  // the plain lines, as tall as the digits of the others
    constexpr int width = 450;

    p.texts.push_back(centred(0, width, 30, {bold("25_{10} = ?_{2}", olive, big)}));

    // Quotients spread evenly from column 160 to the right edge; each
    // remainder stands below the gap between two neighbouring quotients.
    const int quotient_centres[] = {160, 213, 266, 319, 372, 425};
    const char* const quotients[] = {"25", "12", "6", "3", "1", "0"};
    const char* const remainders[] = {"1", "0", "0", "1", "1"};
    p.texts.push_back(line(8, 140, 72, Alignment::left, {regular("Частные:", olive, row)}));
    for (int i = 0; i < 6; ++i)
        p.texts.push_back(centred_on(2 * quotient_centres[i], 72, bold(quotients[i], olive, row)));
    p.texts.push_back(line(8, 140, 102, Alignment::left, {regular("Остатки:", olive, row)}));
    for (int i = 0; i < 5; ++i)
        p.texts.push_back(
            centred_on(quotient_centres[i] + quotient_centres[i + 1], 102, bold(remainders[i], olive, row)));
    // Read the remainders from right to left.
    p.arrows.push_back({412, 172, 112, 2, 12, 4, olive});

    p.texts.push_back(centred(0, width, 150, {bold("25_{10} = 11001_{2}", olive, big)}));

    p.texts.push_back(centred(0, width, 229,
                              {numbered("11001", {"4", "3", "2", "1", "0"}, navy, big, 200, 14),
                               bold("_{2} = ?_{10}", navy, big)}));
    p.texts.push_back(centred(0, width, 270, {bold("11001_{2} = 2^{4} + 2^{3} + 2^{0} =", navy, big)}));
    p.texts.push_back(centred(0, width, 301, {bold("= 16 + 8 + 1 = 25", navy, row)}));
    return p;
}

// ---------------------------------------------------------------------------
// radix-quiz-2: a table of four cells. Division by 16 and by 8 (olive) on the
// left; powers of 8 and of 16 (navy) in the right column.

// The cell from column `left_line` (its left border) on, for the decimal
// number 44 divided by `base`.
void add_division_cell(RulesPicture& p, int left_line, int right_line, const std::string& base,
                       const char* const quotients[3], const char* const remainders[2], const std::string& answer)
{
    constexpr int size = 20;
    const int left = left_line + 1;
    const int width = right_line - left_line - 1;
    p.texts.push_back(centred(left, width, 42, {bold("44_{10} = ?_{" + base + "}", olive, size)}));
    p.texts.push_back(centred(left, width, 61, {regular("(делим на " + base + ")", olive, 13)}));

    const int centres[] = {left_line + 130, left_line + 180, left_line + 230};
    p.texts.push_back(line(left + 6, 110, 97, Alignment::left, {regular("Частные:", olive, size + 1)}));
    for (int i = 0; i < 3; ++i)
        p.texts.push_back(centred_on(2 * centres[i], 97, bold(quotients[i], olive, size + 1)));
    p.texts.push_back(line(left + 6, 110, 125, Alignment::left, {regular("Остатки:", olive, size + 1)}));
    for (int i = 0; i < 2; ++i)
        p.texts.push_back(centred_on(centres[i] + centres[i + 1], 125, bold(remainders[i], olive, size + 1)));
    p.arrows.push_back({left_line + 222, left_line + 126, 131, 1, 10, 3, olive});

    p.texts.push_back(centred(left, width, 167, {bold("44_{10} = " + answer, olive, size)}));
}

RulesPicture make_radix_quiz_2_picture()
{
    RulesPicture p{845, 205, {beige, 0x5e6f7081u, 12}, {}, {}, {}};
    constexpr int frame_left = 5, frame_right = 838, frame_top = 6, frame_bottom = 196;
    add_frame(p.lines, frame_left, frame_top, frame_right, frame_bottom, table_green);
    p.lines.push_back({253, frame_top, 253, frame_bottom, table_green});
    p.lines.push_back({500, frame_top, 502, frame_bottom, divider_green});
    p.lines.push_back({503, 100, frame_right, 100, table_green});

    const char* const hex_quotients[] = {"44", "2", "0"};
    const char* const hex_remainders[] = {"12(C)", "2"};
    add_division_cell(p, frame_left, 253, "16", hex_quotients, hex_remainders, "2C_{16}");
    const char* const oct_quotients[] = {"44", "5", "0"};
    const char* const oct_remainders[] = {"4", "5"};
    add_division_cell(p, 253, 500, "8", oct_quotients, oct_remainders, "54_{8}");

    constexpr int size = 20;
    constexpr int left = 503, width = frame_right - 503;
    p.texts.push_back(centred(left, width, 42, {numbered("153", {"2", "1", "0"}, navy, size, 21, 13),
                                                bold("_{8} = ?_{10}", navy, size)}));
    p.texts.push_back(centred(left, width, 67, {bold("153_{8} = 1*8^{2} + 5*8^{1} + 3*8^{0} =", navy, size)}));
    p.texts.push_back(centred(left, width, 91, {bold("= 64 + 40 + 3 = 107_{10}", navy, size)}));

    p.texts.push_back(centred(left, width, 138, {numbered("B4", {"1", "0"}, navy, size, 116, 13),
                                                 bold("_{16} = ?_{10}", navy, size)}));
    p.texts.push_back(centred(left, width, 162, {bold("B4_{16} = 11*16^{1} + 4*16^{0} =", navy, size)}));
    p.texts.push_back(centred(left, width, 187, {bold("= 176 + 4 = 180_{10}", navy, size)}));
    return p;
}

// ---------------------------------------------------------------------------
// radix-quiz-3: two sections, each a heading above a table; octal on the
// left in olive, hexadecimal on the right in navy, the rules in between.

constexpr int table_left = 4, table_middle = 322, table_right = 640;

// A row of both columns: one text centred in each half.
void add_two_columns(RulesPicture& p, int baseline, int size, std::string octal, std::string hexadecimal)
{
    p.texts.push_back(centred(table_left + 1, table_middle - table_left - 1, baseline,
                              {bold(std::move(octal), olive, size)}));
    p.texts.push_back(centred(table_middle + 1, table_right - table_middle - 1, baseline,
                              {bold(std::move(hexadecimal), navy, size)}));
}

// A row that spans both columns.
void add_spanning(RulesPicture& p, int baseline, std::vector<PictureRun> runs)
{
    p.texts.push_back(centred(table_left + 1, table_right - table_left - 1, baseline, std::move(runs)));
}

// Horizontal borders at `rows`; the middle line only in the rows whose
// index is listed in `split_rows`.
void add_table(RulesPicture& p, const std::vector<int>& rows, const std::vector<int>& split_rows, Rgb colour)
{
    for (int row : rows)
        p.lines.push_back({table_left, row, table_right, row, colour});
    p.lines.push_back({table_left, rows.front(), table_left, rows.back(), colour});
    p.lines.push_back({table_right, rows.front(), table_right, rows.back(), colour});
    for (int r : split_rows)
        p.lines.push_back({table_middle, rows[r], table_middle, rows[r + 1], colour});
}

RulesPicture make_radix_quiz_3_picture()
{
    RulesPicture p{650, 319, {beige_pink, 0x33a1c2e5u, 12}, {}, {}, {}};
    constexpr int heading = 16;
    constexpr int rule = 15;
    constexpr int number = 18;

    // Binary to octal and hexadecimal.
    p.texts.push_back(centred(0, 650, 18, {bold("Перевод чисел из двоичной системы счисления", black, heading)}));
    p.texts.push_back(centred(0, 650, 35, {bold("в восьмеричную и шестнадцатеричную", black, heading)}));
    add_table(p, {39, 66, 105, 133, 171, 197}, {0, 2, 4}, table_green);

    add_two_columns(p, 58, number, "1001101,11001_{2} = ?_{8}", "1001101,11001_{2} = ?_{16}");

    add_spanning(p, 81,
                 {regular("Разделить число на ", navy, rule), bold("триады", olive, rule),
                  regular(" (тетрады) влево и вправо от запятой,", navy, rule)});
    add_spanning(p, 99,
                 {regular("т.к. ", navy, rule), bold("8 = 2^{3}", olive, 17),
                  regular(" (16 = 2^{4}). Добавляем нули справа в дробной части, если цифр меньше.", navy, rule)});

    // The groups of digits, each in a cell of its own; the groups beside the
    // comma share one. Cells end at the columns given; the first group leans
    // on its right border and the last on its left one, so the number reads
    // as one.
    struct Group {
        const char* digits;
        int right;  // the cell's right border
        Alignment alignment;
    };
    const Group octal_groups[] = {{"1", 84, Alignment::right},
                                  {"001", 130, Alignment::centre},
                                  {"101,110", 215, Alignment::centre},
                                  {"010", table_middle, Alignment::left}};
    const Group hex_groups[] = {{"100", 420, Alignment::right},
                                {"1101,1100", 534, Alignment::centre},
                                {"1000", table_right, Alignment::left}};
    constexpr int groups_top = 105, groups_bottom = 133, groups_baseline = 125, padding = 6;
    auto add_groups = [&](const auto& groups, int first_left, Rgb colour) {
        int left = first_left;
        for (const Group& group : groups) {
            p.texts.push_back(line(left + padding, group.right - left - 2 * padding, groups_baseline,
                                   group.alignment, {bold(group.digits, colour, number)}));
            if (group.right != table_middle && group.right != table_right)
                p.lines.push_back({group.right, groups_top + 1, group.right, groups_bottom - 1, group_grey});
            left = group.right;
        }
    };
    add_groups(octal_groups, table_left, olive);
    add_groups(hex_groups, table_middle, navy);

    add_spanning(p, 149,
                 {regular("Заменяем каждую ", navy, rule), bold("триаду", olive, rule),
                  regular(" (тетраду) двоичных чисел", navy, rule)});
    add_spanning(p, 166,
                 {bold("восьмеричной", olive, rule), regular(" (шестнадцатеричной) цифрой", navy, rule)});

    add_two_columns(p, 190, 17, "1 001 101,110 010_{2} = 115,62_{8}", "100 1101,1100 1000_{2} = 4D,C8_{16}");

    // Octal and hexadecimal to binary.
    p.texts.push_back(
        centred(0, 650, 215, {bold("Перевод чисел из восьмеричной и шестнадцатеричной", black, heading)}));
    p.texts.push_back(centred(0, 650, 233, {bold("систем счисления в двоичную", black, heading)}));
    add_table(p, {236, 263, 285, 312}, {0, 2}, table_navy);

    add_two_columns(p, 255, number, "115,62_{8} = ?_{2}", "4D,C8_{16} = ?_{2}");
    add_spanning(p, 279,
                 {regular("Каждую цифру числа заменяем двоичной ", navy, rule), bold("триадой", olive, rule),
                  regular(" (тетрадой)", navy, rule)});
    add_two_columns(p, 304, 17, "115,62_{8} = 1 001 101,110 010_{2}", "4D,C8_{16} = 100 1101,1100 1000_{2}");
    return p;
}

}  // namespace

const RulesPicture& radix_quiz_1_rules_picture()
{
    static const RulesPicture picture = make_radix_quiz_1_picture();
    return picture;
}

const RulesPicture& radix_quiz_2_rules_picture()
{
    static const RulesPicture picture = make_radix_quiz_2_picture();
    return picture;
}

const RulesPicture& radix_quiz_3_rules_picture()
{
    static const RulesPicture picture = make_radix_quiz_3_picture();
    return picture;
}
