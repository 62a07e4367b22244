/*
 * Turns a picture's description into a QImage with QPainter and keeps the result for later
 * callers. The paper is written straight into the pixels first, and lines, arrows and texts are
 * then painted over it in that order. A text is first cut into segments, each with one font,
 * colour and height; they are measured together to place the line, drawn, and measured again to
 * centre the small marks over the digits.
 */
#include "picture_painter.h"

#include <cmath>
#include <map>
#include <string_view>
#include <vector>

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include "qt_colour.h"
#include "rules_picture.h"
#include "window_font.h"

namespace {

// The windows' font, smoothed: the picture is an image, not a window's text.
QFont picture_font(int pixel_size, bool bold)
{
    QFont font = window_font({pixel_size, bold});
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

// Lowered and raised characters: about six tenths of the size, their foot a
// little below the baseline or their top a little above the digits.
int small_size(int pixel_size) { return std::max(10, static_cast<int>(std::lround(pixel_size * 0.62))); }
// At 30 pixels the small characters are 19 pixels in size, and go down by 4 or up by 10. At 12
// pixels the factor would give 7, so the floor of 10 holds.
int lowered_by(int pixel_size) { return static_cast<int>(std::lround(pixel_size * 0.14)); }
int raised_by(int pixel_size) { return static_cast<int>(std::lround(pixel_size * 0.33)); }

// A stretch of text that one drawText call can draw. A line's segments stand side by side, in the
// order of its runs.
struct Segment {
    QString text;
    QFont font;
    QColor colour;
    int rise;  // pixels above the line's baseline; negative is lower
};

// Splits a run at its "_{..}" and "^{..}" markup.
void append_segments(const PictureRun& run, std::vector<Segment>& out)
{
    const std::string_view text = run.text;
    const QColor colour = to_qcolor(run.colour);
    std::size_t pos = 0;
    while (pos < text.size()) {
        // "x_{1}+y" gives "x", a lowered "1" and "+y". A mark with no brace after it is ordinary
        // text: "a_b" gives "a_" and "b", which read as one when drawn side by side.
        const std::size_t mark = text.find_first_of("_^", pos);
        const bool markup = mark != std::string_view::npos && mark + 1 < text.size() && text[mark + 1] == '{';
        const std::size_t plain_end = markup ? mark : (mark == std::string_view::npos ? text.size() : mark + 1);
        if (plain_end > pos) {
            const std::string_view plain = text.substr(pos, plain_end - pos);
            out.push_back({QString::fromUtf8(plain.data(), static_cast<qsizetype>(plain.size())),
                           picture_font(run.pixel_size, run.bold), colour, 0});
        }
        if (!markup) {
            pos = plain_end;
            continue;
        }
        // Without a closing brace the rest of the run counts as the small text, and the loop ends
        // there.
        const std::size_t close = text.find('}', mark + 2);
        const std::size_t end = close == std::string_view::npos ? text.size() : close;
        const std::string_view small = text.substr(mark + 2, end - mark - 2);
        const bool lowered = text[mark] == '_';
        out.push_back({QString::fromUtf8(small.data(), static_cast<qsizetype>(small.size())),
                       picture_font(small_size(run.pixel_size), run.bold), colour,
                       lowered ? -lowered_by(run.pixel_size) : raised_by(run.pixel_size)});
        pos = end == text.size() ? end : end + 1;
    }
}

void paint_paper(QImage& image, const PaperTexture& paper)
{
    // xorshift32: cheap, and the same speckle on every run.
    std::uint32_t state = paper.seed != 0 ? paper.seed : 0x9e3779b9u;
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Zero would stay zero through these shifts, hence the substitute for a zero seed. The
            // state runs on from pixel to pixel, so another width or loop order changes the
            // speckle.
            state ^= state << 13;
            state ^= state >> 17;
            state ^= state << 5;
            // With a depth of 12, a roll of 100 leaves the paper's colour, 200 takes 4 from each
            // channel, 230 takes 8 and 250 takes 12.
            const unsigned roll = state >> 24;  // 0..255
            // Most of the paper is plain; a few pixels are a little darker.
            const int dark = roll < 150 ? 0 : roll < 215 ? paper.depth / 3 : roll < 245 ? 2 * paper.depth / 3 : paper.depth;
            // Written as whole QRgb values, which needs an image of 32 bits a pixel. The channels
            // stop at 0, since a negative one would wrap round.
            row[x] = qRgb(std::max(0, paper.paper.red - dark), std::max(0, paper.paper.green - dark),
                          std::max(0, paper.paper.blue - dark));
        }
    }
}

void paint_arrow(QPainter& painter, const PictureArrow& arrow)
{
    const int direction = arrow.x_head < arrow.x_tail ? -1 : 1;
    // The shaft ends where the head begins. From tail 10 to head 50 with a head length of 8 it
    // fills pixels 10 to 42, both included.
    const int shaft_end = arrow.x_head - direction * arrow.head_length;
    const int shaft_left = std::min(arrow.x_tail, shaft_end);
    const int shaft_right = std::max(arrow.x_tail, shaft_end);
    painter.fillRect(QRect(shaft_left, arrow.top, shaft_right - shaft_left + 1, arrow.thickness),
                     to_qcolor(arrow.colour));
    const double middle = arrow.top + arrow.thickness / 2.0;
    QPainterPath head;
    // Path coordinates are pixel edges, not pixels, so the tip of an arrow to the right lies at
    // x_head + 1, the far edge of its last pixel. The base overlaps the shaft's last pixel column
    // in either direction, which leaves no gap between them.
    head.moveTo(arrow.x_head + (direction < 0 ? 0.0 : 1.0), middle);
    head.lineTo(shaft_end + (direction < 0 ? 1.0 : 0.0), middle - arrow.head_half_height);
    head.lineTo(shaft_end + (direction < 0 ? 1.0 : 0.0), middle + arrow.head_half_height);
    head.closeSubpath();
    painter.fillPath(head, to_qcolor(arrow.colour));
}

void paint_text(QPainter& painter, const PictureText& line)
{
    struct Placed {
        // Remembers where a run's segments begin, so that its marks can find their digits once the
        // line has been placed.
        const PictureRun* run;
        std::size_t first_segment;
    };
    std::vector<Segment> segments;
    std::vector<Placed> runs;
    for (const PictureRun& run : line.runs) {
        runs.push_back({&run, segments.size()});
        append_segments(run, segments);
    }
    // Offsets from the line's start. The full width must be known before a centred or
    // right-aligned line can be placed, so nothing is drawn yet.
    std::vector<double> starts;
    double width = 0;
    for (const Segment& segment : segments) {
        starts.push_back(width);
        width += QFontMetricsF(segment.font).horizontalAdvance(segment.text);
    }
    double x = line.left;
    if (line.alignment == Alignment::centre)
        x += (line.width - width) / 2.0;
    else if (line.alignment == Alignment::right)
        x += line.width - width;
    x = std::round(x);

    for (std::size_t i = 0; i < segments.size(); ++i) {
        painter.setFont(segments[i].font);
        painter.setPen(segments[i].colour);
        // y grows downwards, so a positive rise is subtracted to lift the text.
        painter.drawText(QPointF(x + starts[i], line.baseline - segments[i].rise), segments[i].text);
    }

    for (const Placed& placed : runs) {
        const auto& marks = placed.run->marks;
        // A run without text at the end of the line has no segment, and its index is then one past
        // the last.
        if (!marks || placed.first_segment >= segments.size())
            continue;
        const Segment& digits = segments[placed.first_segment];
        const QFontMetricsF metrics(digits.font);
        const QFont mark_font = picture_font(marks->pixel_size, marks->bold);
        const QFontMetricsF mark_metrics(mark_font);
        painter.setFont(mark_font);
        painter.setPen(to_qcolor(marks->colour));
        // Label k belongs to character k of the run's first segment; characters after any markup
        // get none. The shorter of the two ends the loop.
        for (std::size_t k = 0; k < marks->labels.size() && k < static_cast<std::size_t>(digits.text.size()); ++k) {
            const double before = metrics.horizontalAdvance(digits.text.left(static_cast<qsizetype>(k)));
            // With digits 10 pixels wide, label 2 is centred 25 pixels from the run's start; a
            // label 8 pixels wide then begins at 21.
            const double centre = x + starts[placed.first_segment] + before
                                  + metrics.horizontalAdvance(digits.text.at(static_cast<qsizetype>(k))) / 2.0;
            const QString label = QString::fromStdString(marks->labels[k]);
            painter.drawText(QPointF(std::round(centre - mark_metrics.horizontalAdvance(label) / 2.0), marks->baseline),
                             label);
        }
    }
}

}  // namespace

QImage paint_rules_picture(const RulesPicture& picture)
{
    // At least one pixel each way, because QPainter cannot paint on a null image.
    QImage image(std::max(1, picture.width), std::max(1, picture.height), QImage::Format_RGB32);
    paint_paper(image, picture.paper);
    QPainter painter(&image);
    // A QRect made from two points includes both: left 10 and right 12 give three pixels.
    for (const PictureLine& line : picture.lines)
        painter.fillRect(QRect(QPoint(line.left, line.top), QPoint(line.right, line.bottom)), to_qcolor(line.colour));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (const PictureArrow& arrow : picture.arrows)
        paint_arrow(painter, arrow);
    for (const PictureText& text : picture.texts)
        paint_text(painter, text);
    return image;
}

const QImage& rules_picture_image(const RulesPicture& picture)
{
    // The key is the picture's address, not its contents, so a picture must outlive its use here
    // and stay unchanged; an altered one would still give the old image. A map's entries do not
    // move when others are added, so references handed out earlier, such as the one Form2 holds,
    // stay valid.
    static std::map<const RulesPicture*, QImage> cache;
    auto found = cache.find(&picture);
    if (found == cache.end())
        found = cache.emplace(&picture, paint_rules_picture(picture)).first;
    return found->second;
}
