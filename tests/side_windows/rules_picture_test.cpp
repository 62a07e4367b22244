// The three rules pictures as a pupil sees them: read back from the painted
// image, row by row and column by column, against the rows, columns and
// colours that the pictures are drawn to.
#include <algorithm>
#include <functional>
#include <set>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "image_scan.h"
#include "picture_painter.h"
#include "rules_pictures.h"

namespace {

using PictureFn = const RulesPicture& (*)();

// The two papers are only 9 + 7 + 32 = 48 apart, less than ink_distance, so a case given the wrong
// paper would not turn its whole area into ink; the check of the mean colour is what tells the two
// apart.
constexpr Rgb beige{225, 218, 184};
constexpr Rgb beige_pink{234, 225, 216};
constexpr Rgb olive{60, 90, 25};
constexpr Rgb navy{15, 10, 85};
constexpr Rgb black{0, 0, 0};
constexpr Rgb table_green{45, 100, 35};
constexpr Rgb table_navy{20, 10, 60};

// Text is drawn solid in its colour; only the edges of the glyphs blend
// with the paper.
// Windows' glyph rasteriser (GDI, under Wine too) puts the edges of small
// glyphs a pixel from where FreeType puts them: a row above a band, half a
// pixel more off a digit's centre.
#if defined(_WIN32)
constexpr int rasteriser_rows = 1;
// Added to the allowed distance between the centre of a position number and that of its digit,
// which makes it 4.0 here instead of 3.0.
constexpr double rasteriser_columns = 1.0;
#else
// With 0 an inked row must lie strictly inside its band.
constexpr int rasteriser_rows = 0;
constexpr double rasteriser_columns = 0.0;
#endif

// The limit is on the sum of the three channels, so 8 off in each still passes. Olive, navy and
// black are at least 110 apart (navy and black: 15 + 10 + 85), so no pixel can count for two of
// them.
constexpr int text_tolerance = 24;
// Olive text is 15 + 10 + 10 = 35 from table_green and so is not taken for a green line. Navy text
// is 5 + 0 + 25 = 30 from table_navy, exactly on the limit, and does pass for a navy line.
constexpr int line_tolerance = 30;

// Hands on the reference it gets from rules_picture_image, so the tests below share one painting
// per picture. PictureOnPaper checks that two calls give the same address.
const QImage& image_of(PictureFn picture) { return rules_picture_image(picture()); }

// For failure messages: each number is followed by a space, and an empty list gives empty text.
std::string describe(const std::vector<int>& rows)
{
    std::string text;
    for (int row : rows)
        text += std::to_string(row) + " ";
    return text;
}

// --- Size, paper -----------------------------------------------------------

struct PaperCase {
    const char* name;
    PictureFn picture;
    int width;
    int height;
    Rgb paper;
    // Must hold at least one pixel, since the test divides by the number of pixels in it, and must
    // stay clear of glyph edges as well, because a single inked pixel fails the case.
    Area blank;  // an area away from all text and lines
};

// GoogleTest finds PrintTo through the namespace of its argument and calls it to show the
// parameter; without it a failing case would be shown as a dump of the struct's bytes. The same
// goes for the other PrintTo functions below.
void PrintTo(const PaperCase& c, std::ostream* out) { *out << c.name; }

// An empty fixture: its name ties the test body to the list of cases, and its base class supplies
// GetParam().
class PictureOnPaper : public testing::TestWithParam<PaperCase> {};

// Looks at the blank area pixel by pixel for stray ink, then at its mean colour and number of
// shades, and last compares a second painting with the first.
TEST_P(PictureOnPaper, HasItsSizeAndASpeckledPaperThatIsTheSameEveryTime)
{
    const PaperCase& c = GetParam();
    // Painted directly instead of through image_of, so that the comparison at the end is between
    // two separate paintings and not between one shared image and itself.
    const QImage image = paint_rules_picture(c.picture());
    EXPECT_EQ(image.width(), c.width);
    EXPECT_EQ(image.height(), c.height);

    long sum[3] = {0, 0, 0};
    std::set<QRgb> shades;
    int pixels = 0;
    for (int y = c.blank.top; y <= c.blank.bottom; ++y)
        for (int x = c.blank.left; x <= c.blank.right; ++x) {
            const QRgb pixel = image.pixel(x, y);
            // EXPECT goes on after a failure, so each stray pixel is reported with its place.
            EXPECT_FALSE(is_ink(pixel, c.paper)) << "at " << x << "," << y;
            sum[0] += qRed(pixel);
            sum[1] += qGreen(pixel);
            sum[2] += qBlue(pixel);
            shades.insert(pixel);
            ++pixels;
        }
    // The ink check alone would let a tint through: paper that is 20 too dark in each channel is
    // only 60 away, below ink_distance, but fails here. The integer division drops a fraction of
    // less than one, which hardly matters against a margin of 10.
    EXPECT_NEAR(sum[0] / pixels, c.paper.red, 10);
    EXPECT_NEAR(sum[1] / pixels, c.paper.green, 10);
    EXPECT_NEAR(sum[2] / pixels, c.paper.blue, 10);
    // Paper filled with one flat colour would give a single shade.
    EXPECT_GE(shades.size(), 3u) << "the paper has no texture";

    // Compares the contents of the images, so a speckle drawn from a changing seed would fail.
    EXPECT_EQ(paint_rules_picture(c.picture()), image) << "the speckle changes from one painting to the next";
    // Compares addresses, not contents: the second call has to return the very image of the first.
    EXPECT_EQ(&rules_picture_image(c.picture()), &rules_picture_image(c.picture())) << "painted again";
}

// The blank strips avoid what the later cases look for: rows 158 to 185 of the first picture lie
// between the text bands ending at 153 and starting at 190, rows 0 to 4 of the second above the
// frame at row 6, and rows 314 to 318 of the third below the bottom line at 312. GoogleTest needs
// each case name to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Pictures, PictureOnPaper,
    testing::Values(PaperCase{"radix_quiz_1", radix_quiz_1_rules_picture, 450, 310, beige, {0, 158, 449, 185}},
                    PaperCase{"radix_quiz_2", radix_quiz_2_rules_picture, 845, 205, beige, {0, 0, 844, 4}},
                    PaperCase{"radix_quiz_3", radix_quiz_3_rules_picture, 650, 319, beige_pink, {0, 314, 649, 318}}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Rows of text ----------------------------------------------------------

// Within the area, ink lies only inside the bands, and each band is filled
// from its first row to its last (give or take the one row that rounding of
// the glyphs may leave blank).
struct BandCase {
    const char* name;
    PictureFn picture;
    Rgb paper;
    // Must leave out the table lines: a vertical line counts as ink and would fill each row it
    // passes through.
    Area area;
    // An empty list asks for an area without any ink, because every inked row is then outside the
    // bands.
    std::vector<Span> bands;
};

void PrintTo(const BandCase& c, std::ostream* out) { *out << c.name; }

class PictureRows : public testing::TestWithParam<BandCase> {};

// Works in two directions: first each inked row must belong to a band, then each band must have
// ink at both of its ends. Either check alone would miss a fault the other finds, such as an extra
// line of text or a missing one.
TEST_P(PictureRows, InkFillsEachBandAndLeavesTheGapsBlank)
{
    const BandCase& c = GetParam();
    // The rows come in rising order without repeats, which lets the code below read the ends of a
    // band with front() and back().
    const std::vector<int> rows = ink_rows(image_of(c.picture), c.paper, c.area);
    std::vector<int> stray;
    for (int row : rows)
        if (std::none_of(c.bands.begin(), c.bands.end(),
                         [row](const Span& band) {
                             // On Windows the band 12 to 33 accepts rows 11 to 34, elsewhere
                             // exactly 12 to 33.
                             return band.first - rasteriser_rows <= row && row <= band.last + rasteriser_rows;
                         }))
            stray.push_back(row);
    EXPECT_TRUE(stray.empty()) << "ink outside the bands in rows " << describe(stray);

    for (const Span& band : c.bands) {
        // Holds rows of the band proper, without the extra rows granted to the rasteriser above.
        std::vector<int> inside;
        std::copy_if(rows.begin(), rows.end(), std::back_inserter(inside),
                     [&band](int row) { return band.first <= row && row <= band.last; });
        // Has to stop the test, since front() and back() must not be called on an empty vector.
        ASSERT_FALSE(inside.empty()) << "no ink in rows " << band.first << " to " << band.last;
        // For the band 12 to 33 the first inked row may be 12 or 13 and the last one 32 or 33.
        EXPECT_LE(inside.front(), band.first + 1) << "band " << band.first << " to " << band.last;
        EXPECT_GE(inside.back(), band.last - 1) << "band " << band.first << " to " << band.last;
    }
}

// The cell areas end one pixel short of the lines that TableLines checks. In the second picture
// columns 6 to 252 lie between the lines at 5 and 253, columns 503 to 837 between the thick line
// at 500 to 502 and the frame at 838. If a line moves, the areas here have to move with it.
INSTANTIATE_TEST_SUITE_P(
    Pictures, PictureRows,
    testing::Values(
        BandCase{"quiz_1_division_and_powers",
                 radix_quiz_1_rules_picture,
                 beige,
                 {0, 0, 449, 309},
                 {{12, 33}, {53, 71}, {83, 101}, {109, 116}, {132, 153}, {190, 199}, {211, 232}, {250, 273}, {282, 300}}},
        // The cells of the table, inside its lines.
        BandCase{"quiz_2_by_16", radix_quiz_2_rules_picture, beige, {6, 7, 252, 195},
                 {{28, 44}, {51, 63}, {82, 96}, {110, 134}, {153, 169}}},
        BandCase{"quiz_2_by_8", radix_quiz_2_rules_picture, beige, {254, 7, 499, 195},
                 {{28, 44}, {51, 63}, {82, 96}, {110, 134}, {153, 169}}},
        BandCase{"quiz_2_from_octal", radix_quiz_2_rules_picture, beige, {503, 7, 837, 99},
                 {{12, 20}, {28, 44}, {51, 69}, {77, 93}}},
        BandCase{"quiz_2_from_hexadecimal", radix_quiz_2_rules_picture, beige, {503, 101, 837, 195},
                 {{107, 115}, {124, 140}, {146, 164}, {173, 189}}},
        BandCase{"quiz_2_around_the_table_above", radix_quiz_2_rules_picture, beige, {0, 0, 844, 5}, {}},
        BandCase{"quiz_2_around_the_table_below", radix_quiz_2_rules_picture, beige, {0, 197, 844, 204}, {}},
        BandCase{"quiz_2_around_the_table_right", radix_quiz_2_rules_picture, beige, {839, 0, 844, 204}, {}},
        BandCase{"quiz_3_first_heading", radix_quiz_3_rules_picture, beige_pink, {0, 0, 649, 38}, {{5, 37}}},
        BandCase{"quiz_3_second_heading", radix_quiz_3_rules_picture, beige_pink, {0, 198, 649, 235},
                 {{202, 235}}},
        BandCase{"quiz_3_below_the_tables", radix_quiz_3_rules_picture, beige_pink, {0, 313, 649, 318}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Colours of the text ---------------------------------------------------

struct ColourCase {
    const char* name;
    PictureFn picture;
    Area area;
    // Each of these needs at least 15 pixels of its own; one colour cannot make up for another.
    std::vector<Rgb> present;
    // Not a single pixel may come near one of these.
    std::vector<Rgb> absent;
};

void PrintTo(const ColourCase& c, std::ostream* out) { *out << c.name; }

class PictureColours : public testing::TestWithParam<ColourCase> {};

// Counts pixels close to the full colour. Blended edges mostly fall outside the tolerance, so it
// is the solid parts of the strokes that have to supply the count.
TEST_P(PictureColours, TextIsInTheColoursOfItsMethod)
{
    const ColourCase& c = GetParam();
    const QImage& image = image_of(c.picture);
    // The casts to int make the message show numbers even where a channel is a char-sized type,
    // which a stream would print as a character.
    for (Rgb colour : c.present)
        EXPECT_GE(count_near(image, c.area, colour, text_tolerance), 15)
            << "too little ink in " << int(colour.red) << "," << int(colour.green) << "," << int(colour.blue);
    for (Rgb colour : c.absent)
        EXPECT_EQ(count_near(image, c.area, colour, text_tolerance), 0)
            << "ink in " << int(colour.red) << "," << int(colour.green) << "," << int(colour.blue);
}

// The first picture is cut inside its blank strip, rows 158 to 185, so neither half takes in text
// of the other. The areas in the tables keep inside the lines: rows 40 to 65, for instance, lie
// between the lines at 39 and 66, and columns 5 to 321 between those at 4 and 322.
INSTANTIATE_TEST_SUITE_P(
    Pictures, PictureColours,
    testing::Values(
        ColourCase{"quiz_1_division_olive", radix_quiz_1_rules_picture, {0, 0, 449, 160}, {olive}, {navy}},
        ColourCase{"quiz_1_powers_navy", radix_quiz_1_rules_picture, {0, 185, 449, 309}, {navy}, {olive}},
        ColourCase{"quiz_2_by_16_olive", radix_quiz_2_rules_picture, {6, 7, 252, 195}, {olive}, {navy}},
        ColourCase{"quiz_2_by_8_olive", radix_quiz_2_rules_picture, {254, 7, 499, 195}, {olive}, {navy}},
        ColourCase{"quiz_2_powers_navy", radix_quiz_2_rules_picture, {503, 7, 837, 195}, {navy}, {olive}},
        ColourCase{"quiz_3_headings_black", radix_quiz_3_rules_picture, {0, 0, 649, 38}, {black}, {olive, navy}},
        ColourCase{"quiz_3_second_heading_black", radix_quiz_3_rules_picture, {0, 198, 649, 235}, {black},
                   {olive, navy}},
        // Both tables: octal on the left in olive, hexadecimal on the right
        // in navy; the spanning rows in navy with key words in olive.
        ColourCase{"quiz_3_question_octal", radix_quiz_3_rules_picture, {5, 40, 321, 65}, {olive}, {navy, black}},
        ColourCase{"quiz_3_question_hexadecimal", radix_quiz_3_rules_picture, {323, 40, 639, 65}, {navy},
                   {olive, black}},
        ColourCase{"quiz_3_rule_of_groups", radix_quiz_3_rules_picture, {5, 67, 639, 104}, {navy, olive}, {black}},
        ColourCase{"quiz_3_groups_octal", radix_quiz_3_rules_picture, {5, 106, 321, 132}, {olive}, {navy}},
        ColourCase{"quiz_3_groups_hexadecimal", radix_quiz_3_rules_picture, {323, 106, 639, 132}, {navy}, {olive}},
        ColourCase{"quiz_3_rule_of_digits", radix_quiz_3_rules_picture, {5, 134, 639, 170}, {navy, olive}, {black}},
        ColourCase{"quiz_3_answer_octal", radix_quiz_3_rules_picture, {5, 172, 321, 196}, {olive}, {navy}},
        ColourCase{"quiz_3_answer_hexadecimal", radix_quiz_3_rules_picture, {323, 172, 639, 196}, {navy}, {olive}},
        ColourCase{"quiz_3_back_question_octal", radix_quiz_3_rules_picture, {5, 237, 321, 262}, {olive}, {navy}},
        ColourCase{"quiz_3_back_question_hexadecimal", radix_quiz_3_rules_picture, {323, 237, 639, 262}, {navy},
                   {olive}},
        ColourCase{"quiz_3_back_rule", radix_quiz_3_rules_picture, {5, 264, 639, 284}, {navy, olive}, {black}},
        ColourCase{"quiz_3_back_answer_octal", radix_quiz_3_rules_picture, {5, 286, 321, 311}, {olive}, {navy}},
        ColourCase{"quiz_3_back_answer_hexadecimal", radix_quiz_3_rules_picture, {323, 286, 639, 311}, {navy},
                   {olive}}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Lines of the tables ---------------------------------------------------

// A straight line of `thickness` pixels at `position` (a column if vertical,
// a row if not) from `from` to `to` along it. At `probe` along it, the pixels
// just beside it are not of its colour, so it is no thicker than that.
struct LineCase {
    const char* name;
    PictureFn picture;
    // Decides what "along" means: y for a vertical line, x for a horizontal one.
    bool vertical;
    // The first pixel of the thickness, that is the leftmost column or the topmost row. It must be
    // at least 1, because the pixel before it is read too.
    int position;
    int thickness;
    int from;
    int to;
    // Must lie away from crossing lines, where the neighbouring pixels have the line's colour as
    // well. The left frame of the second picture is probed at row 150, far from the lines at rows
    // 6, 100 and 196.
    int probe;
    // A predicate instead of a colour, since some lines are given by a range of shades.
    std::function<bool(QRgb)> colour;
};

void PrintTo(const LineCase& c, std::ostream* out) { *out << c.name; }

// The limit itself still counts as near.
bool near_colour(QRgb pixel, Rgb colour) { return colour_distance(pixel, colour) <= line_tolerance; }
// Pure table_green sums to 45 + 100 + 35 = 180, so a pixel that passes sums to at least 150. That
// is where darker_green stops, and the two never accept the same pixel.
std::function<bool(QRgb)> thin_green = [](QRgb pixel) { return near_colour(pixel, table_green); };
// Also true for text in pure navy, which is exactly line_tolerance away, so a hit does not by
// itself prove a line.
std::function<bool(QRgb)> dark_navy = [](QRgb pixel) { return near_colour(pixel, table_navy); };
// Darker than the thin lines, still green.
std::function<bool(QRgb)> darker_green = [](QRgb pixel) {
    // Green has to lead both other channels by more than 15, and the sum must be below 180 - 30 =
    // 150. A pixel of 30, 70, 25 passes with 125; table_green itself, with 180, does not.
    return qGreen(pixel) > qRed(pixel) + 15 && qGreen(pixel) > qBlue(pixel) + 15
           && qRed(pixel) + qGreen(pixel) + qBlue(pixel) < table_green.red + table_green.green + table_green.blue - 30;
};
// For a horizontal line that crosses the thick one: the top of the frame runs from column 5 to 838
// and changes shade at columns 500 to 502.
std::function<bool(QRgb)> any_green = [](QRgb pixel) { return thin_green(pixel) || darker_green(pixel); };
// Neighbouring channels may differ by less than 20, which rules out olive and navy; the limit on
// red rules out the light paper, whose red is 234. Black would pass too.
std::function<bool(QRgb)> dark_grey = [](QRgb pixel) {
    return std::abs(qRed(pixel) - qGreen(pixel)) < 20 && std::abs(qGreen(pixel) - qBlue(pixel)) < 20
           && qRed(pixel) < 150;
};

class TableLines : public testing::TestWithParam<LineCase> {};

// Follows the line over its full length and thickness, then looks at one pixel on either side. The
// first part finds gaps and lines that are too thin, the second finds lines that are too thick.
TEST_P(TableLines, RunWhereTheTableNeedsThem)
{
    const LineCase& c = GetParam();
    const QImage& image = image_of(c.picture);
    // Lets the loops below work in line coordinates for both directions; QImage::pixel takes x
    // first, so the arguments swap for a vertical line.
    auto at = [&](int along, int across) {
        return c.vertical ? image.pixel(across, along) : image.pixel(along, across);
    };
    // ASSERT ends the test at the first gap; a line in the wrong place would otherwise report
    // hundreds of pixels.
    for (int along = c.from; along <= c.to; ++along)
        for (int k = 0; k < c.thickness; ++k)
            ASSERT_TRUE(c.colour(at(along, c.position + k)))
                << "gap at " << along << " along, " << c.position + k << " across";
    // For the thick line at 500 with thickness 3, columns 500 to 502 must have the colour and
    // columns 499 and 503 must not.
    EXPECT_FALSE(c.colour(at(c.probe, c.position - 1))) << "thicker on the near side";
    EXPECT_FALSE(c.colour(at(c.probe, c.position + c.thickness))) << "thicker on the far side";
}

// The horizontal lines of the third picture also fix the rows used by the colour cases. Its middle
// line at column 322 is listed for rows 1, 3 and 5 of the first table and rows 1 and 3 of the
// second; the rows between them span both columns and are covered by TableGaps.
INSTANTIATE_TEST_SUITE_P(
    Pictures, TableLines,
    testing::Values(
        LineCase{"quiz_2_frame_left", radix_quiz_2_rules_picture, true, 5, 1, 6, 196, 150, thin_green},
        LineCase{"quiz_2_frame_right", radix_quiz_2_rules_picture, true, 838, 1, 6, 196, 150, thin_green},
        // The frame meets the thick line at its top and bottom.
        LineCase{"quiz_2_frame_top", radix_quiz_2_rules_picture, false, 6, 1, 5, 838, 400, any_green},
        LineCase{"quiz_2_frame_bottom", radix_quiz_2_rules_picture, false, 196, 1, 5, 838, 400, any_green},
        LineCase{"quiz_2_between_first_cells", radix_quiz_2_rules_picture, true, 253, 1, 6, 196, 150, thin_green},
        LineCase{"quiz_2_before_third_column", radix_quiz_2_rules_picture, true, 500, 3, 6, 196, 150, darker_green},
        LineCase{"quiz_2_third_column_halves", radix_quiz_2_rules_picture, false, 100, 1, 503, 838, 700, thin_green},
        LineCase{"quiz_3_first_top", radix_quiz_3_rules_picture, false, 39, 1, 4, 640, 300, thin_green},
        LineCase{"quiz_3_first_row_1", radix_quiz_3_rules_picture, false, 66, 1, 4, 640, 300, thin_green},
        LineCase{"quiz_3_first_row_2", radix_quiz_3_rules_picture, false, 105, 1, 4, 640, 300, thin_green},
        LineCase{"quiz_3_first_row_3", radix_quiz_3_rules_picture, false, 133, 1, 4, 640, 300, thin_green},
        LineCase{"quiz_3_first_row_4", radix_quiz_3_rules_picture, false, 171, 1, 4, 640, 300, thin_green},
        LineCase{"quiz_3_first_bottom", radix_quiz_3_rules_picture, false, 197, 1, 4, 640, 300, thin_green},
        LineCase{"quiz_3_first_left", radix_quiz_3_rules_picture, true, 4, 1, 39, 197, 50, thin_green},
        LineCase{"quiz_3_first_right", radix_quiz_3_rules_picture, true, 640, 1, 39, 197, 50, thin_green},
        LineCase{"quiz_3_first_middle_row_1", radix_quiz_3_rules_picture, true, 322, 1, 39, 66, 50, thin_green},
        LineCase{"quiz_3_first_middle_row_3", radix_quiz_3_rules_picture, true, 322, 1, 105, 133, 120, thin_green},
        LineCase{"quiz_3_first_middle_row_5", radix_quiz_3_rules_picture, true, 322, 1, 171, 197, 185, thin_green},
        LineCase{"quiz_3_group_1", radix_quiz_3_rules_picture, true, 84, 1, 107, 131, 110, dark_grey},
        LineCase{"quiz_3_group_001", radix_quiz_3_rules_picture, true, 130, 1, 107, 131, 110, dark_grey},
        LineCase{"quiz_3_group_101_110", radix_quiz_3_rules_picture, true, 215, 1, 107, 131, 110, dark_grey},
        LineCase{"quiz_3_group_100", radix_quiz_3_rules_picture, true, 420, 1, 107, 131, 110, dark_grey},
        LineCase{"quiz_3_group_1101_1100", radix_quiz_3_rules_picture, true, 534, 1, 107, 131, 110, dark_grey},
        LineCase{"quiz_3_second_top", radix_quiz_3_rules_picture, false, 236, 1, 4, 640, 300, dark_navy},
        LineCase{"quiz_3_second_row_1", radix_quiz_3_rules_picture, false, 263, 1, 4, 640, 300, dark_navy},
        LineCase{"quiz_3_second_row_2", radix_quiz_3_rules_picture, false, 285, 1, 4, 640, 300, dark_navy},
        LineCase{"quiz_3_second_bottom", radix_quiz_3_rules_picture, false, 312, 1, 4, 640, 300, dark_navy},
        LineCase{"quiz_3_second_left", radix_quiz_3_rules_picture, true, 4, 1, 236, 312, 250, dark_navy},
        LineCase{"quiz_3_second_right", radix_quiz_3_rules_picture, true, 640, 1, 236, 312, 250, dark_navy},
        LineCase{"quiz_3_second_middle_row_1", radix_quiz_3_rules_picture, true, 322, 1, 236, 263, 250, dark_navy},
        LineCase{"quiz_3_second_middle_row_3", radix_quiz_3_rules_picture, true, 322, 1, 285, 312, 300, dark_navy}),
    [](const auto& info) { return std::string(info.param.name); });

// Where a row spans both columns, or a line belongs to one column only, no
// line runs through it.
struct NoLineCase {
    const char* name;
    PictureFn picture;
    bool vertical;
    // The column or row where a line would stand if it did run on.
    int position;
    int from;
    int to;
    std::function<bool(QRgb)> colour;
};

void PrintTo(const NoLineCase& c, std::ostream* out) { *out << c.name; }

class TableGaps : public testing::TestWithParam<NoLineCase> {};

// Measures the longest unbroken run of the line's colour instead of counting pixels, because text
// and crossing lines may touch the scanned strip here and there.
TEST_P(TableGaps, HaveNoLine)
{
    const NoLineCase& c = GetParam();
    const QImage& image = image_of(c.picture);
    int longest = 0;
    int run = 0;
    for (int along = c.from; along <= c.to; ++along) {
        const QRgb pixel = c.vertical ? image.pixel(c.position, along) : image.pixel(along, c.position);
        // A miss sets the run back to zero: hit, hit, miss, hit, hit, hit gives 1, 2, 0, 1, 2, 3
        // and a longest run of 3.
        run = c.colour(pixel) ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    // Seven pixels in a row still pass and eight fail. Zero would be too strict: row 100 of the
    // second picture crosses the green line at column 253, and navy text counts as dark_navy.
    EXPECT_LT(longest, 8) << "a line of " << longest << " pixels";
}

// Each strip continues a line that TableLines expects elsewhere: row 100 is drawn from column 503
// on and must not reach into columns 6 to 499, and column 322 must stay open in the rows that span
// the table.
INSTANTIATE_TEST_SUITE_P(
    Pictures, TableGaps,
    testing::Values(
        NoLineCase{"quiz_2_first_cells_undivided", radix_quiz_2_rules_picture, false, 100, 6, 499, thin_green},
        NoLineCase{"quiz_3_first_rule_of_groups", radix_quiz_3_rules_picture, true, 322, 67, 104, thin_green},
        NoLineCase{"quiz_3_first_rule_of_digits", radix_quiz_3_rules_picture, true, 322, 134, 170, thin_green},
        NoLineCase{"quiz_3_second_rule", radix_quiz_3_rules_picture, true, 322, 264, 284, dark_navy}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Where the numbers stand ------------------------------------------------

// The division method: quotients in one row after their caption, each
// remainder below the gap between two neighbouring quotients, and an arrow
// below the remainders that points from the last one back to the first.
struct DivisionCase {
    const char* name;
    PictureFn picture;
    // The edges of the method's own cell or picture; the captions and the last quotient are
    // measured from them.
    int left;
    int right;
    Span quotient_rows;
    Span remainder_rows;
    // Must hold nothing but the arrow, because other ink would split it into groups or change the
    // heights compared for its head.
    Span arrow_rows;
    // Counted without the caption. There is one remainder fewer, as each stands between two
    // quotients; at least two quotients are needed to measure their step.
    std::size_t quotients;
};

void PrintTo(const DivisionCase& c, std::ostream* out) { *out << c.name; }

class DivisionLayout : public testing::TestWithParam<DivisionCase> {};

// Turns the three strips of rows into groups of columns and compares their positions. The scans
// measure from beige, the paper of both pictures used here.
TEST_P(DivisionLayout, RemaindersStandBetweenQuotientsAndTheArrowReadsThemBackwards)
{
    const DivisionCase& c = GetParam();
    const QImage& image = image_of(c.picture);
    // Digits of one number lie a few pixels apart, numbers much further.
    constexpr int within_a_number = 10;
    // Up to 10 blank columns are bridged, so a number of several digits and a caption each come
    // out as one group.
    std::vector<Span> quotients =
        ink_column_groups(image, beige, {c.left, c.quotient_rows.first, c.right, c.quotient_rows.last}, within_a_number);
    std::vector<Span> remainders = ink_column_groups(
        image, beige, {c.left, c.remainder_rows.first, c.right, c.remainder_rows.last}, within_a_number);
    // The first group of each row is its caption, at the left edge.
    ASSERT_EQ(quotients.size(), c.quotients + 1);
    // Six quotients give seven groups with their caption, and five remainders give six, hence the
    // same number as quotients. Both counts must hold before the code below may index the lists.
    ASSERT_EQ(remainders.size(), c.quotients);
    EXPECT_LE(quotients.front().first, c.left + 10);
    EXPECT_LE(remainders.front().first, c.left + 10);
    // With the captions gone, remainder i belongs between quotients i and i + 1.
    quotients.erase(quotients.begin());
    remainders.erase(remainders.begin());

    // Spread evenly, the last one near the right edge.
    const double step = quotients[1].centre() - quotients[0].centre();
    for (std::size_t i = 1; i < quotients.size(); ++i)
        EXPECT_NEAR(quotients[i].centre() - quotients[i - 1].centre(), step, 3.0) << "quotient " << i;
    // With the right edge at 449, the last quotient must reach column 419 or beyond.
    EXPECT_GE(quotients.back().last, c.right - 30);

    for (std::size_t i = 0; i < remainders.size(); ++i) {
        // Taken between the facing edges, not the centres, so that numbers of different widths do
        // not shift it. A quotient ending at 100 and the next starting at 140 give 120, and the
        // remainder's centre may lie from 116 to 124.
        const double gap_middle = (quotients[i].last + quotients[i + 1].first) / 2.0;
        EXPECT_NEAR(remainders[i].centre(), gap_middle, 4.0) << "remainder " << i;
    }

    // With a gap of 0 a single blank column splits the arrow in two, which makes a size of 1 the
    // proof that it is unbroken.
    const std::vector<Span> arrow =
        ink_column_groups(image, beige, {c.left, c.arrow_rows.first, c.right, c.arrow_rows.last}, 0);
    ASSERT_EQ(arrow.size(), 1u) << "one unbroken arrow";
    // The arrow has to reach past the outer remainders on both sides.
    EXPECT_LT(arrow[0].first, remainders.front().first);
    EXPECT_GT(arrow[0].last, remainders.back().last);
    // The head is the tallest part, within the arrow's left end.
    auto tallest = [&](int from, int to) {
        // Gives the largest number of inked rows found in one column of the range.
        int rows = 0;
        for (int x = from; x <= to; ++x)
            rows = std::max(rows, ink_height(image, beige, x, c.arrow_rows.first, c.arrow_rows.last));
        return rows;
    };
    // Both ends count, hence the + 1. For a length of 120 the first 21 columns are compared with
    // the last 21; if the shaft is 2 rows high, the head must have at least 5.
    const int length = arrow[0].last - arrow[0].first + 1;
    EXPECT_GT(tallest(arrow[0].first, arrow[0].first + length / 6), tallest(arrow[0].last - length / 6, arrow[0].last) + 2)
        << "the head is not at the left end";
}

// PictureRows treats rows 110 to 134 of the second picture as a single band; here it is cut into
// remainders and arrow, and rows 128 and 129 are left out of both.
INSTANTIATE_TEST_SUITE_P(
    Pictures, DivisionLayout,
    testing::Values(DivisionCase{"quiz_1_by_2", radix_quiz_1_rules_picture, 0, 449, {53, 71}, {83, 101}, {109, 116}, 6},
                    // Below the remainders' parentheses, the arrow alone.
                    DivisionCase{"quiz_2_by_16", radix_quiz_2_rules_picture, 6, 252, {82, 96}, {110, 127}, {130, 134}, 3},
                    DivisionCase{"quiz_2_by_8", radix_quiz_2_rules_picture, 254, 499, {82, 96}, {110, 127}, {130, 134}, 3}),
    [](const auto& info) { return std::string(info.param.name); });

// Position numbers: one small number above each digit.
struct PositionCase {
    const char* name;
    PictureFn picture;
    int left;
    int right;
    Span position_rows;
    Span digit_rows;  // the digits above the foot of their lowered base
    // How many digits carry a position number; other ink may follow them in the same rows.
    std::size_t digits;
};

void PrintTo(const PositionCase& c, std::ostream* out) { *out << c.name; }

class PositionNumbers : public testing::TestWithParam<PositionCase> {};

// Pairs the groups of the two rows from left to right, the first position number with the first
// digit and so on.
TEST_P(PositionNumbers, StandEachAboveOneDigit)
{
    const PositionCase& c = GetParam();
    const QImage& image = image_of(c.picture);
    // With a gap of 0 each position number has to be one connected group, so the count equals that
    // of the digits.
    const std::vector<Span> positions =
        ink_column_groups(image, beige, {c.left, c.position_rows.first, c.right, c.position_rows.last}, 0);
    // The higher distance separates digits whose blended edges touch. Pure navy is 210 + 208 + 99
    // = 517 from beige and counts as solid, while an even blend of the two is about 258 away and
    // does not.
    const std::vector<Span> digits = ink_column_groups(
        image, beige, {c.left, c.digit_rows.first, c.right, c.digit_rows.last}, 0, solid_ink_distance);
    ASSERT_EQ(positions.size(), c.digits);
    // Strictly more groups than digits, because the row goes on after the number; the loop looks
    // at the first c.digits of them.
    ASSERT_GT(digits.size(), c.digits);
    for (std::size_t i = 0; i < c.digits; ++i)
        // A digit's ink need not be centred in its advance ("1" leans left).
        EXPECT_NEAR(positions[i].centre(), digits[i].centre(), 3.0 + rasteriser_columns) << "digit " << i;
}

// The position rows are whole bands of PictureRows, such as 190 to 199. The digit rows are just
// the upper part of theirs: 211 to 220 out of 211 to 232.
INSTANTIATE_TEST_SUITE_P(
    Pictures, PositionNumbers,
    testing::Values(PositionCase{"quiz_1_11001", radix_quiz_1_rules_picture, 0, 449, {190, 199}, {211, 220}, 5},
                    PositionCase{"quiz_2_153", radix_quiz_2_rules_picture, 503, 837, {12, 20}, {28, 35}, 3},
                    PositionCase{"quiz_2_B4", radix_quiz_2_rules_picture, 503, 837, {107, 115}, {124, 131}, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// Row 3 of the first table of radix-quiz-3: each group of digits in its own
// cell; the first group leans on the right border of its cell.
TEST(DigitGroups, StandInTheirOwnCells)
{
    const QImage& image = image_of(radix_quiz_3_rules_picture);
    struct Cell {
        int left;
        int right;
        Rgb colour;
    };
    // Neighbouring cells leave out the column of the line between them: 83 and 85 lie on either
    // side of the line at 84. These borders are the ones TableLines checks at 84, 130, 215, 322,
    // 420 and 534.
    const Cell cells[] = {{5, 83, olive},    {85, 129, olive},   {131, 214, olive}, {216, 321, olive},
                          {323, 419, navy}, {421, 533, navy}, {535, 639, navy}};
    for (const Cell& cell : cells)
        EXPECT_GE(count_near(image, {cell.left, 106, cell.right, 132}, cell.colour, text_tolerance), 10)
            << "cell " << cell.left << " to " << cell.right;
    // Bridges up to 10 blank columns, so that the contents of the first cell form one group whose
    // right end can be measured.
    const std::vector<Span> first = ink_column_groups(image, beige_pink, {5, 106, 83, 132}, 10);
    ASSERT_EQ(first.size(), 1u);
    // The last inked column must be 71 or more, at most 12 from the cell's last column, 83.
    EXPECT_GE(first[0].last, 83 - 12) << "\"1\" is not right-aligned";
}

}  // namespace
