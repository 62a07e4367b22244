// What the window paints at start, read from a grab at places where each of
// its colours shows.
#include <QImage>
#include <QLineEdit>

#include <gtest/gtest.h>

#include "expected_windows.h"
#include "pupil.h"
#include "trainers.h"

namespace {

using namespace expected_colour;

// The window is grabbed into an image, and colours are read from it at single points or counted
// over a control's box. Boxes come from the expected table, converted from twips, so the probes do
// not follow the live layout: a misplaced control shows up as a wrong colour. Each test has a
// fresh window and must grab after its last change, since the image does not update.
class PaintedMainWindow : public testing::TestWithParam<Trainer> {
protected:
    void SetUp() override
    {
        expected = expected_window(GetParam().program);
        window = open_main_window(GetParam().profile());
    }

    QImage grab() const { return window->grab().toImage(); }
    QRect box_of(const std::string& name) const
    {
        const ExpectedControl& control = expected_control(expected, name);
        return twips_to_pixels(control.place());
    }

    ExpectedWindow expected;
    std::unique_ptr<Form1> window;
};

QColor at(const QImage& image, QPoint point) { return image.pixelColor(point); }

// bottom() and right() are the last pixels inside a QRect, hence <=: a box at x = 10 with width 5
// covers 10 to 14. Only exact matches count, so the blended pixels at the edges of smoothed
// letters are left out.
int pixels_of_colour(const QImage& image, const QRect& box, const QColor& colour)
{
    int count = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            count += image.pixelColor(x, y).rgb() == colour.rgb();
    return count;
}

TEST_P(PaintedMainWindow, BackgroundButtonFacesAndAnswerBoxHaveTheirColours)
{
    const QImage image = grab();
    // The probes below take one image pixel per window pixel; a grab at another scale would put
    // them all in the wrong places, so the test stops here.
    ASSERT_EQ(image.size(), twips_to_pixels(expected.place()).size());
    EXPECT_EQ(at(image, {2, 2}), window_green) << "window background";
    // The mirror image of (2, 2): in an image 100 wide, x is 97, with two pixels beyond it.
    EXPECT_EQ(at(image, {image.width() - 3, image.height() - 3}), window_green);
    // The left end of the prompt label, which is empty and lies beside the start button.
    EXPECT_EQ(at(image, box_of("Label1").topLeft() + QPoint(5, 5)), window_green) << "empty label";

    for (const char* name : {"Command1", "Command2", "Command3", "Command4"}) {
        SCOPED_TRACE(name);
        const QRect face = box_of(name);
        // Away from the centred caption and inside the raised edge.
        EXPECT_EQ(at(image, {face.left() + 6, face.center().y()}), button_green);
        EXPECT_EQ(at(image, {face.right() - 6, face.top() + 5}), button_green);
        // The outermost column belongs to the edge; a flat green rectangle would pass the two
        // checks above and fail this one.
        EXPECT_NE(at(image, {face.left(), face.center().y()}), button_green) << "a raised edge around the face";
    }

    const QRect answer = box_of("Text1");
    EXPECT_EQ(at(image, answer.center()), white);
    EXPECT_EQ(at(image, {answer.left() + 8, answer.center().y()}), white);
}

TEST_P(PaintedMainWindow, TextsArePaintedInTheirColours)
{
    auto* text_box = qobject_cast<QLineEdit*>(window->control_widget(Control::Text1));
    ASSERT_NE(text_box, nullptr);
    // Set before the grab, so that the box has ink to count.
    text_box->setText("888");
    const QImage image = grab();
    // The minimum counts are kept low, because thin strokes leave few pixels in the pure colour.
    EXPECT_GT(pixels_of_colour(image, box_of("Text1"), ink_green), 30) << "the answer in ink green";
    EXPECT_GT(pixels_of_colour(image, box_of("Label5"), pale_green), 30) << "\"Вопрос:\" in pale green";
    EXPECT_GT(pixels_of_colour(image, box_of(expected.labels_top_first.front()), white), 100) << "the heading in white";
    EXPECT_GT(pixels_of_colour(image, box_of("Command1"), Qt::black), 30) << "the caption in black";
}

INSTANTIATE_TEST_SUITE_P(Programs, PaintedMainWindow, testing::ValuesIn(trainers()), trainer_test_name);

}  // namespace
