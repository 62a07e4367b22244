// The main window at start, read back from the live widgets and compared with
// the expected windows of tests/support/expected_windows.cpp, kept apart
// from the layout code: every control, the window itself, stacking and focus.
#include <set>

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include "expected_windows.h"
#include "pupil.h"
#include "trainers.h"

namespace {

// Each test runs once per trainer: SetUp looks up the expected window by program and opens a live
// one from the same trainer's profile, and the test compares the two. Expected places are held in
// twips and pass through twips_to_pixels first. Live controls are reached by name through widget()
// or by walking the window's children. Tests may hide controls or type into the window freely,
// because each gets a fixture of its own.
class MainWindowAtStart : public testing::TestWithParam<Trainer> {
protected:
    void SetUp() override
    {
        expected = expected_window(GetParam().program);
        window = open_main_window(GetParam().profile());
    }

    // The name must be one that control_named knows, since its result is unwrapped here. A known
    // control that this trainer lacks gives a null pointer.
    QWidget* widget(const std::string& name) const { return window->control_widget(control_named(name).value()); }

    ExpectedWindow expected;
    std::unique_ptr<Form1> window;
};

// QFontInfo tells which family the system really matched; QFont::family() would merely repeat the
// name asked for.
QString family_of(const QWidget& widget) { return QFontInfo(widget.font()).family(); }

// Compares 8-bit red, green and blue only: rgb() leaves out alpha, and QColor's own == would also
// tell apart equal colours stored in different colour models.
void expect_colour(const QColor& actual, const QColor& expected, const char* what)
{
    EXPECT_EQ(actual.rgb(), expected.rgb()) << what << ": " << actual.name().toStdString() << " instead of "
                                            << expected.name().toStdString();
}

TEST_P(MainWindowAtStart, EveryControlHasItsPlaceTextFontAndColours)
{
    const QPalette system = QApplication::palette();
    for (const ExpectedControl& control : expected.controls) {
        SCOPED_TRACE(control.name);
        QWidget* live = widget(control.name);
        // A missing control ends the whole test here, so the controls after it in the table go
        // unchecked in that run.
        ASSERT_NE(live, nullptr);
        EXPECT_EQ(live->geometry(), twips_to_pixels(control.place()));
        // isVisible() is true only when the window is shown as well, so this relies on
        // open_main_window having shown it.
        EXPECT_EQ(live->isVisible(), control.visible);
        // pixelSize() is -1 for a font sized in points, so this also requires that the font was
        // set in pixels.
        EXPECT_EQ(live->font().pixelSize(), control.pixel_size);
        EXPECT_EQ(live->font().bold(), control.bold);
        const QString family = family_of(*live);
        EXPECT_TRUE(family == "Arial" || family == "Liberation Sans") << family.toStdString();

        switch (control.kind) {
        case ExpectedKind::label: {
            auto* label = qobject_cast<QLabel*>(live);
            ASSERT_NE(label, nullptr);
            // The credit's wording is not compared here; CreditIsRussianAndFitsItsBox checks its
            // script and size instead.
            if (control.name != "Label9") {
                EXPECT_EQ(label->text(), control.text);
            }
            // alignment() holds both axes in one value, so each is masked out and compared
            // separately.
            EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask, control.alignment);
            EXPECT_EQ(label->alignment() & Qt::AlignVertical_Mask, Qt::AlignTop);
            EXPECT_TRUE(label->wordWrap());
            EXPECT_TRUE(label->autoFillBackground()) << "a label paints its whole box";
            EXPECT_EQ(label->focusPolicy(), Qt::NoFocus);
            // Label entries in the table must have both colours filled in, as they are
            // dereferenced directly.
            expect_colour(label->palette().color(QPalette::WindowText), *control.text_colour, "text");
            expect_colour(label->palette().color(QPalette::Window), *control.background, "background");
            break;
        }
        case ExpectedKind::button: {
            auto* button = qobject_cast<QPushButton*>(live);
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->text(), control.text);
            ASSERT_FALSE(control.text_colour.has_value());
            expect_colour(button->palette().color(QPalette::ButtonText), system.color(QPalette::ButtonText),
                          "caption in the system's button-text colour");
            // For a button, an empty background in the table means the system's own face colour.
            if (!control.background.has_value()) {
                expect_colour(button->palette().color(QPalette::Button), system.color(QPalette::Button),
                              "face in the system's button colour");
            }
            // The green faces are checked on the painted window (painted_window_test).
            break;
        }
        case ExpectedKind::text_box: {
            auto* text_box = qobject_cast<QLineEdit*>(live);
            ASSERT_NE(text_box, nullptr);
            EXPECT_EQ(text_box->text(), control.text);
            EXPECT_EQ(text_box->alignment() & Qt::AlignHorizontal_Mask, control.alignment);
            EXPECT_TRUE(text_box->hasFrame());
            // A line edit draws with the Text and Base roles, not with the WindowText and Window
            // roles used for labels.
            expect_colour(text_box->palette().color(QPalette::Text), *control.text_colour, "text");
            expect_colour(text_box->palette().color(QPalette::Base), *control.background, "background");
            break;
        }
        }
    }
}

TEST_P(MainWindowAtStart, HasExactlyTheControlsOfItsProgram)
{
    std::set<std::string> expected_names;
    for (const ExpectedControl& control : expected.controls)
        expected_names.insert(control.name);
    std::set<std::string> live_names;
    // Direct children only: widgets that a control makes inside itself are not controls of the
    // program.
    for (QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        live_names.insert(child->objectName().toStdString());
    EXPECT_EQ(live_names, expected_names);
    // Walks the enumeration from 0 up to Timer1, so a control added after Timer1 would not be
    // covered. Timer1 itself is no widget, so both sides are false for it.
    for (int i = 0; i <= static_cast<int>(Control::Timer1); ++i) {
        const auto control = static_cast<Control>(i);
        EXPECT_EQ(window->control_widget(control) != nullptr, expected_names.count(control_name(control)) == 1)
            << control_name(control);
    }
}

TEST_P(MainWindowAtStart, WindowIsFramelessAtItsPlaceWithItsTitle)
{
    EXPECT_EQ(window->geometry(), twips_to_pixels(expected.place()));
    EXPECT_EQ(window->windowTitle(), expected.title);
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    expect_colour(window->palette().color(QPalette::Window), expected_colour::window_green, "window background");
    const QIcon icon = window->windowIcon();
    ASSERT_FALSE(icon.isNull());
    EXPECT_TRUE(icon.availableSizes().contains(QSize(48, 48)));
}

TEST_P(MainWindowAtStart, LabelsStackInTheirOrderBelowButtonsAndTextBox)
{
    // QObject::children() lists siblings from the lowest in the stacking order up.
    std::vector<std::string> labels_bottom_first;
    // The highest label index and the lowest index of anything else settle the order in one
    // comparison: with labels at 0 to 12 and other widgets from 13 on, 12 < 13 passes. One label
    // at 14 would fail it.
    int highest_label = -1;
    int lowest_other = 1 << 30;
    const QObjectList children = window->children();
    for (int i = 0; i < children.size(); ++i) {
        auto* child = qobject_cast<QWidget*>(children[i]);
        // Children that are not widgets use up an index but have no place in the stacking, so they
        // must not count as lying above the labels.
        if (!child)
            continue;
        if (qobject_cast<QLabel*>(child)) {
            labels_bottom_first.push_back(child->objectName().toStdString());
            highest_label = i;
        } else {
            lowest_other = std::min(lowest_other, i);
        }
    }
    // The table lists labels from the top down and children() from the bottom up, hence the
    // reversed copy.
    const std::vector<std::string> expected_bottom_first(expected.labels_top_first.rbegin(),
                                                         expected.labels_top_first.rend());
    EXPECT_EQ(labels_bottom_first, expected_bottom_first);
    EXPECT_LT(highest_label, lowest_other) << "every button and the answer box lie above every label";

    // Where the boxes overlap, the upper one is what the pupil sees and clicks.
    const QPoint inside_start_button = widget("Command1")->geometry().center();
    // childAt() returns the topmost visible child at that point, so a label raised over the button
    // would be found instead.
    EXPECT_EQ(window->childAt(inside_start_button), widget("Command1"));
}

TEST_P(MainWindowAtStart, TabMovesAlongTheFocusOrderAndSkipsHiddenControls)
{
    Pupil pupil(*window);
    // Key presses move the focus only in the active window; without this the failures below would
    // look like a wrong tab order.
    ASSERT_EQ(QApplication::activeWindow(), window.get());
    EXPECT_EQ(pupil.focused(), Control::Command1) << "Command1 has the focus at start";

    std::vector<Control> visited;
    pupil.press(Qt::Key_Tab);
    visited.push_back(pupil.focused());
    pupil.press(Qt::Key_Tab);
    visited.push_back(pupil.focused());
    pupil.press(Qt::Key_Tab);
    visited.push_back(pupil.focused());
    EXPECT_EQ(visited, (std::vector<Control>{Control::Command2, Control::Command3, Control::Command4}));

    // Hidden controls leave the order; shown again, they are back at their place.
    window->set_visible(Control::Command4, false);
    visited.clear();
    // Six stops are left without Command4, so six presses starting from Text1 make one full round
    // and end on Text1 again.
    for (int i = 0; i < 6; ++i) {
        pupil.press(Qt::Key_Tab);
        visited.push_back(pupil.focused());
    }
    // From Command4's place (now hidden, focus moved on to Text1) onwards.
    EXPECT_EQ(visited, (std::vector<Control>{Control::Command5, Control::Command6, Control::Command1,
                                             Control::Command2, Control::Command3, Control::Text1}));
    window->set_visible(Control::Command4, true);
    // One step back from Text1 must land on Command4, which proves it returned between Command3
    // and Text1 and not at the end of the order.
    pupil.press(Qt::Key_Backtab);
    EXPECT_EQ(pupil.focused(), Control::Command4);
}

TEST_P(MainWindowAtStart, CreditIsRussianAndFitsItsBox)
{
    auto* credit = qobject_cast<QLabel*>(widget("Label9"));
    ASSERT_NE(credit, nullptr);
    const QString text = credit->text();
    // Ё and ё lie outside the ranges А-Я and а-я in Unicode, so they are listed separately.
    EXPECT_TRUE(text.contains(QRegularExpression("[А-Яа-яЁё]"))) << text.toStdString();
    // Each line must fit the width unwrapped, and all lines the height, or the label cuts them off.
    const QFontMetrics metrics(credit->font());
    const QStringList lines = text.split('\n');
    for (const QString& line : lines)
        EXPECT_LE(metrics.horizontalAdvance(line), credit->width()) << line.toStdString();
    // lineSpacing() includes the leading below a line, which the last line does not need. Three
    // lines with a spacing of 15 and a leading of 1 take 3 * 15 - 1 = 44 pixels, so a box 44 high
    // passes.
    EXPECT_LE(lines.size() * metrics.lineSpacing(), credit->height() + metrics.leading());
}

TEST_P(MainWindowAtStart, AnswerBoxTakesAnyTextWithoutLengthLimit)
{
    auto* text_box = qobject_cast<QLineEdit*>(widget("Text1"));
    ASSERT_NE(text_box, nullptr);
    // QLineEdit stops at 32767 characters unless told otherwise, so 40,000 digits would come back
    // cut short if that default were left in place.
    const QString long_text(40'000, QChar('7'));
    text_box->insert(long_text);
    EXPECT_EQ(text_box->text(), long_text);
    text_box->clear();
    // Outer spaces, Cyrillic letters and markup characters show that the answer is neither trimmed
    // nor escaped on its way out.
    text_box->insert(QString::fromUtf8(" ыЁ,<b>&amp; "));
    EXPECT_EQ(window->answer_text(), " ыЁ,<b>&amp; ") << "read back unchanged, as UTF-8";
}

INSTANTIATE_TEST_SUITE_P(Programs, MainWindowAtStart, testing::ValuesIn(trainers()), trainer_test_name);

}  // namespace
