// Keys in the answer box, the translation of Qt's own texts, and how the
// process ends when the window system closes the windows.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>

#include <gtest/gtest.h>

#include "event_loop.h"
#include "expected_windows.h"
#include "message_box_answerer.h"
#include "profiles.h"
#include "pupil.h"
#include "trainers.h"

namespace {

class AnswerBoxKeys : public testing::TestWithParam<Trainer> {};

// Checks that the answer box keeps the focus and its text when Enter or Esc is pressed, both
// before and after the start. A default button would react to Enter and show up as a message, a
// verdict or a checked question.
TEST_P(AnswerBoxKeys, EnterAndEscPressNoButton)
{
    auto window = open_main_window(GetParam().profile());
    Pupil pupil(*window);
    MessageBoxAnswerer answers;
    const int code = run_in_event_loop(
        [&] {
            // Before Start, Enter on Check or Next would bring "Нажмите кнопку НАЧАТЬ ТЕСТ".
            pupil.type_answer("101");
            pupil.press(Qt::Key_Return);
            pupil.press(Qt::Key_Enter);
            pupil.press(Qt::Key_Escape);
            EXPECT_EQ(pupil.focused(), Control::Text1);
            EXPECT_EQ(pupil.answer_text(), "101");
            EXPECT_FALSE(window->session().test_started());

            // The same keys again with the test started, when a press of Check would be accepted
            // and counted.
            pupil.click(Control::Command1);
            pupil.type_answer("1");
            pupil.press(Qt::Key_Return);
            pupil.press(Qt::Key_Escape);
            EXPECT_EQ(pupil.focused(), Control::Text1);
            EXPECT_EQ(pupil.answer_text(), "1");
            EXPECT_EQ(window->session().checked_count(), 0) << "Enter did not press Check";
            EXPECT_EQ(pupil.caption(Control::Label2), "");
        },
        [] { return false; });
    // The program is never reported as ended, so this code means the scenario came to its end.
    EXPECT_EQ(code, scenario_left_program_running);
    EXPECT_TRUE(answers.seen().empty());
}

INSTANTIATE_TEST_SUITE_P(Programs, AnswerBoxKeys, testing::ValuesIn(trainers()), trainer_test_name);

TEST(QtTexts, AreRussian)
{
    QLineEdit line_edit;
    line_edit.setText("7");
    // The caller owns the menu that Qt creates here, hence the unique_ptr.
    std::unique_ptr<QMenu> menu(line_edit.createStandardContextMenu());
    QStringList texts;
    for (QAction* action : menu->actions())
        texts << action->text();
    // Searched as a part of the text, because Qt may add a shortcut to an action's name.
    EXPECT_TRUE(texts.join('|').contains("Копировать")) << texts.join('|').toStdString();
}

TEST(WindowSystemClose, ProcessEndsOnceNoWindowOfItIsOpen)
{
    auto window = open_main_window(radix_quiz_3_profile());
    Pupil pupil(*window);
    bool quit_requested = false;
    // Declared after quit_requested and so destroyed before it; this cuts the connection while the
    // flag it writes to still exists.
    QObject connection_scope;
    QObject::connect(qApp, &QGuiApplication::lastWindowClosed, &connection_scope, [&] { quit_requested = true; });
    const int code = run_in_event_loop(
        [&] {
            pupil.click(Control::Command5);
            pupil.click(Control::Command6);
            QWidget* rules = window->side_windows().rules_window();
            QWidget* scratchpad = window->side_windows().scratchpad_window();
            ASSERT_TRUE(rules && scratchpad);
            // The main window goes first on purpose: closing it must not end the process while
            // either side window is open.
            window->close();
            EXPECT_FALSE(quit_requested) << "the side windows are still open";
            scratchpad->close();
            EXPECT_FALSE(quit_requested) << "the rules window is still open";
            rules->close();
            EXPECT_TRUE(quit_requested);
        },
        [&] { return quit_requested; });
    // Qt quits with 0 after the last window closes, and since the flag is set the helper does not
    // replace that code.
    EXPECT_EQ(code, 0);
}

}  // namespace
