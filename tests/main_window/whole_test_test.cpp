// Whole tests taken through the real widgets: clicks and keys as the pupil
// gives them, answers typed from the program's bank, message boxes answered,
// up to the grade and the end of the program.
#include <algorithm>
#include <cctype>

#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include "event_loop.h"
#include "expected_windows.h"
#include "message_box_answerer.h"
#include "pupil.h"
#include "trainers.h"
#include "whole_test.h"

namespace {

const QString attention = "Внимание!";
// The trailing blanks in these texts are compared too, since expect_message checks for equality.
const QString press_start = "Нажмите кнопку НАЧАТЬ ТЕСТ    ";
const QString press_check = "Нажмите кнопку ПРОВЕРИТЬ    ";
const QString enter_answer = "Введите ответ    ";

// Wrong in the ways pupils are: a leading zero, a trailing blank, small hex letters.
std::string wrong_answer(const std::string& right, int variant)
{
    // Variant 2 needs a hex letter: "1A" becomes "1a", but "101" has none and falls through to
    // "0101". Variant 1 gives "101 " and variant 0 "0101".
    if (variant == 2 && std::any_of(right.begin(), right.end(), [](char c) { return c >= 'A' && c <= 'F'; })) {
        std::string lower = right;
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
        return lower;
    }
    return variant == 1 ? right + " " : "0" + right;
}

bool no_window_left_on_screen()
{
    // The list also holds windows that exist but are hidden, so visibility decides and not the
    // length of the list.
    const auto windows = QApplication::topLevelWidgets();
    return std::none_of(windows.begin(), windows.end(), [](QWidget* w) { return w->isVisible(); });
}

void expect_message(const std::vector<SeenMessage>& seen, std::size_t index, const QString& text,
                    const Form1& window)
{
    // Stops this helper before the index is used on a list that is too short; the calling test
    // goes on.
    ASSERT_GT(seen.size(), index) << "no message box for \"" << text.toStdString() << "\"";
    const SeenMessage& message = seen[index];
    EXPECT_EQ(message.text, text);
    EXPECT_EQ(message.title, attention);
    EXPECT_TRUE(message.information_icon);
    EXPECT_EQ(message.button_count, 1);
    EXPECT_TRUE(message.modal);
    EXPECT_EQ(message.parent, &window) << "shown over the main window";
}

class WholeTestByMouse : public testing::TestWithParam<Trainer> {};

// Takes one trainer from the refused clicks before Start through all its questions to the grade
// and the exit. The message boxes are checked by their position in one growing list, so an extra
// or missing box shifts every later index and shows up as a failure.
TEST_P(WholeTestByMouse, EveryQuestionAnsweredThenGradeThenEnd)
{
    const TrainerProfile& profile = GetParam().profile();
    const ExpectedWindow expected = expected_window(GetParam().program);
    const ExpectedControl& heading = expected_control(expected, expected.labels_top_first.front());
    const int count = profile.question_count;
    auto window = open_main_window(profile);
    Pupil pupil(*window);
    MessageBoxAnswerer answers;
    QWidget* heading_widget = window->control_widget(control_named(heading.name).value());
    // Worked out from the expected window and not from the widget, then compared with the widget's
    // place at every question.
    const QRect heading_box = twips_to_pixels(heading.place());
    // Shared by reference with the step callbacks; it follows the count that Label4 should show.
    int errors = 0;

    const int code = run_in_event_loop(
        [&] {
            // Before Start: the typed text stays, Check is refused.
            pupil.type_answer("5");
            // Command2 is refused before the start and must leave the typed text alone, which is
            // why the box is read again after the message.
            pupil.click(Control::Command2);
            expect_message(answers.seen(), 0, press_start, *window);
            EXPECT_EQ(pupil.answer_text(), "5");

            pupil.click(Control::Command1);
            EXPECT_FALSE(window->control_widget(Control::Command1)->isVisible());
            EXPECT_EQ(pupil.answer_text(), "") << "Start clears the answer box";
            EXPECT_EQ(pupil.caption(Control::Label4), "");
            // With the test under way and the question unchecked, Command3 is refused. Before the
            // start the same button ends the program, as the next test shows.
            pupil.click(Control::Command3);
            expect_message(answers.seen(), 1, press_check, *window);

            WholeTestSteps steps;
            steps.before_answer = [&](int number, const QuestionEntry& entry) {
                EXPECT_EQ(pupil.caption(Control::Label6), QString::number(number));
                // A hint label is expected to be visible exactly when its hint is the one of the
                // current question.
                for (const HintLabel& hint : profile.hint_labels)
                    EXPECT_EQ(window->control_widget(hint.label)->isVisible(), entry.hint == hint.hint)
                        << control_name(hint.label);
                EXPECT_TRUE(heading_widget->isVisible());
                EXPECT_EQ(heading_widget->geometry(), heading_box);
                // Checking with an empty box and moving on without a check are both refused here.
                // Neither may count as an answer: question 2 is then answered rightly and the
                // error count must still be 0.
                if (number == 2) {
                    pupil.click(Control::Command2);
                    expect_message(answers.seen(), 2, enter_answer, *window);
                    pupil.click(Control::Command4);
                    expect_message(answers.seen(), 3, press_check, *window);
                    EXPECT_EQ(pupil.caption(Control::Label6), "2") << "the question stays";
                }
            };
            // Wrong at 3, 13, 23, 33, 43 and 53, which makes six errors whether the test has 59 or
            // 60 questions.
            const auto answered_wrongly = [](int number) { return number % 10 == 3; };
            steps.answer = [&](int number, const QuestionEntry& entry) {
                // The tens digit picks the variant, so all three are used: 3 gives 0, 13 gives 1,
                // 23 gives 2, then 33 starts again at 0.
                return answered_wrongly(number) ? wrong_answer(entry.answer, number / 10 % 3) : entry.answer;
            };
            steps.after_check = [&](int number, const QuestionEntry&) {
                // The bool adds 1 for a wrong answer and 0 for a right one, before the caption is
                // compared with the new total.
                errors += answered_wrongly(number);
                EXPECT_EQ(pupil.caption(Control::Label2), answered_wrongly(number) ? "Ошибка" : "Правильно");
                EXPECT_EQ(pupil.caption(Control::Label4), QString::number(errors));
                // Question 4 was answered rightly, so a second check with altered text would show
                // as a changed verdict or a higher error count.
                if (number == 4) {
                    // Corrections after Check count for nothing.
                    pupil.type_answer("0");
                    pupil.click(Control::Command2);
                    EXPECT_EQ(pupil.caption(Control::Label2), "Правильно");
                    EXPECT_EQ(pupil.caption(Control::Label4), QString::number(errors));
                }
                if (number == count) {
                    // The last question took Next out of the window and moved Check.
                    QWidget* next = window->control_widget(Control::Command4);
                    // Next keeps its visible flag and is merely moved beyond the window's edge, so
                    // isVisible alone would not tell that the pupil cannot reach it.
                    EXPECT_TRUE(next->isVisible());
                    EXPECT_FALSE(window->rect().intersects(next->geometry())) << "Next is out of view";
                    EXPECT_EQ(window->control_widget(Control::Command2)->pos(),
                              twips_to_pixels(profile.last_question_check_position));
                }
            };
            // Calls the steps above for the questions in turn and returns what the results view
            // shows; the expectations below run with the results on screen.
            const WholeTestOutcome outcome = take_whole_test(*window, profile, steps);

            // Two refusals before the first question and two at question 2 make four, so a box
            // opened by the results would be a fifth.
            EXPECT_EQ(answers.seen().size(), 4u) << "the results need no message";
            // Worked out by hand: 6 errors; 53 of 59 right is 89.8 per cent, 54 of 60 is 90.
            EXPECT_EQ(outcome.grade, count == 59 ? "Ваша оценка: 4" : "Ваша оценка: 5");
            EXPECT_EQ(outcome.asked, QString::number(count));
            EXPECT_EQ(outcome.errors, "6");
            EXPECT_EQ(window->control_widget(Control::Label1)->pos(), twips_to_pixels(TwipPoint{300, 2200}));
            EXPECT_FALSE(window->control_widget(Control::Text1)->isVisible());
            EXPECT_FALSE(window->control_widget(Control::Command2)->isVisible());
            EXPECT_FALSE(window->control_widget(Control::Command4)->isVisible());
            EXPECT_EQ(pupil.caption(Control::Label7), "");
            EXPECT_FALSE(window->timer1().isActive()) << "the clock stops with the results";
            // The results position is dereferenced inside the loop alone, so a profile without
            // hint labels does not need one.
            for (const HintLabel& hint : profile.hint_labels)
                EXPECT_EQ(window->control_widget(hint.label)->pos(),
                          twips_to_pixels(*profile.results_hint_position));

            // With the results shown, Command3 is no longer refused and ends the program.
            pupil.click(Control::Command3);
        },
        [&] { return window->session().program_ended(); });

    EXPECT_EQ(code, 0) << "the event loop ends with the program's exit status";
    EXPECT_EQ(answers.seen().size(), 4u);
    // The window object outlives the event loop, so its session can still be read after the
    // program has ended.
    EXPECT_EQ(window->session().error_count(), 6);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(no_window_left_on_screen());
}

// Opens both side windows first, so that the exit has more than the main window to close. No
// question is ever started, so neither a refusal nor a grade may appear.
TEST_P(WholeTestByMouse, ExitBeforeStartEndsAtOnceWithTheSideWindows)
{
    auto window = open_main_window(GetParam().profile());
    Pupil pupil(*window);
    MessageBoxAnswerer answers;
    const int code = run_in_event_loop(
        [&] {
            pupil.click(Control::Command5);
            pupil.click(Control::Command6);
            // A failed assertion leaves the scenario early with the program still running, and the
            // loop then returns scenario_left_program_running.
            ASSERT_NE(window->side_windows().rules_window(), nullptr);
            ASSERT_NE(window->side_windows().scratchpad_window(), nullptr);
            EXPECT_TRUE(window->side_windows().scratchpad_window()->isVisible());
            pupil.click(Control::Command3);
        },
        [&] { return window->session().program_ended(); });
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(answers.seen().empty()) << "no grade and no message";
    EXPECT_TRUE(no_window_left_on_screen()) << "the side windows close with the program";
}

INSTANTIATE_TEST_SUITE_P(Programs, WholeTestByMouse, testing::ValuesIn(trainers()), trainer_test_name);

// Uses no mouse at all: Tab moves the focus, Space and Enter press the buttons, and the message
// box is answered by Enter too. Five questions with one error are enough to reach a grade.
TEST(WholeTestByKeyboard, TabSpaceAndEnterAloneCarryATestToItsEnd)
{
    const TrainerProfile& profile = trainer("radix-quiz-2").profile();
    auto window = open_main_window(profile);
    Pupil pupil(*window);
    MessageBoxAnswerer answers(MessageBoxAnswerer::By::keyboard);

    const int code = run_in_event_loop(
        [&] {
            // Command1 must have the focus from the start, since Space is sent without any Tab
            // before it.
            ASSERT_EQ(pupil.focused(), Control::Command1);
            pupil.press(Qt::Key_Space);
            ASSERT_TRUE(window->session().test_started());
            // Enter on Next before Check: refused, and the box is closed by Enter as well.
            pupil.tab_to(Control::Command4);
            pupil.press(Qt::Key_Return);
            expect_message(answers.seen(), 0, press_check, *window);
            for (int number = 1; number <= 5; ++number) {
                SCOPED_TRACE("question " + std::to_string(number));
                // The answer is looked up from the question shown, not from its number.
                const QuestionEntry* entry = entry_on_screen(*window, profile);
                ASSERT_NE(entry, nullptr);
                pupil.tab_to(Control::Text1);
                // The trailing blank makes question 3 the single error.
                pupil.type_keys(number == 3 ? entry->answer + " " : entry->answer);
                pupil.tab_to(Control::Command2);
                // Return is the main key and Enter the one on the keypad. Odd questions use the
                // first and even ones the second, so both are shown to press a focused button.
                pupil.press(number % 2 ? Qt::Key_Return : Qt::Key_Enter);
                EXPECT_EQ(pupil.caption(Control::Label2), number == 3 ? "Ошибка" : "Правильно");
                // After the fifth question there is no next one, so the focus goes on to Command3
                // instead.
                if (number < 5) {
                    pupil.tab_to(Control::Command4);
                    pupil.press(Qt::Key_Space);
                    EXPECT_EQ(pupil.caption(Control::Label6), QString::number(number + 1));
                }
            }
            pupil.tab_to(Control::Command3);
            pupil.press(Qt::Key_Space);
            EXPECT_EQ(pupil.caption(Control::Label1), "Ваша оценка: 4") << "4 of 5 right is 80 per cent";
            // There is no tab_to before this key: it goes to whatever holds the focus once the
            // grade is shown, and the run passes only if that ends the program.
            pupil.press(Qt::Key_Return);
        },
        [&] { return window->session().program_ended(); });

    EXPECT_EQ(code, 0);
    EXPECT_EQ(answers.seen().size(), 1u);
    EXPECT_TRUE(no_window_left_on_screen());
}

}  // namespace
