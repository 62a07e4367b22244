// Texts no pupil types on purpose, pasted into the answer box through the
// system's clipboard: each is kept as the clipboard delivered it, drawn,
// judged wrong and counted, and the window goes on to the next question.
#include <string>
#include <tuple>
#include <vector>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include "event_loop.h"
#include "message_box_answerer.h"
#include "pupil.h"
#include "trainers.h"

namespace {

// Every trainer is paired with every odd text, and each pair plays one question through: start,
// paste, check, next. The text goes through the real clipboard, and the box is compared with what
// the clipboard gave back, not with what was put in. The steps run inside run_in_event_loop, while
// a MessageBoxAnswerer records any message box; after the loop the test requires that there was
// none.
struct OddText {
    std::string name;
    QString text;
};

// GoogleTest finds this by argument-dependent lookup and prints the short name instead of the
// text, which may be a megabyte long.
void PrintTo(const OddText& odd, std::ostream* out) { *out << odd.name; }

const std::vector<OddText>& odd_texts()
{
    // The digits number 1 << 20 = 1,048,576, far beyond QLineEdit's default limit of 32767. The
    // NUL text passes its length of 3, because fromUtf16 would otherwise stop at the NUL and keep
    // only the first Z.
    static const std::vector<OddText> texts = {
        {"megabyte_of_digits", QString(1 << 20, QLatin1Char('7'))},
        // Windows' clipboard ends a text at its first NUL; elsewhere it stays inside.
        {"nul_inside", QString::fromUtf16(u"Z\0Z", 3)},
        {"emoji", QString::fromUtf8("😀👍🏽👨‍👩‍👧")},
        {"right_to_left", QString::fromUtf8("\u202Eשלום ١٠١١")},
    };
    return texts;
}

using Case = std::tuple<Trainer, OddText>;

class OddAnswerText : public testing::TestWithParam<Case> {};

TEST_P(OddAnswerText, IsKeptDrawnJudgedWrongAndCounted)
{
    const OddText& odd = std::get<1>(GetParam());
    auto window = open_main_window(std::get<0>(GetParam()).profile());
    Pupil pupil(*window);
    MessageBoxAnswerer answers;
    const int code = run_in_event_loop(
        [&] {
            pupil.click(Control::Command1);
            QApplication::clipboard()->setText(odd.text);
            const QString delivered = QApplication::clipboard()->text();
            // A failed assertion leaves only this lambda; the checks after the event loop still
            // run.
            ASSERT_FALSE(delivered.isEmpty()) << "the clipboard lost the whole text";

            pupil.click(Control::Text1);
            QTest::keyClick(window->control_widget(Control::Text1), Qt::Key_V, Qt::ControlModifier);
            const QString in_the_box = pupil.answer_text();
            // EXPECT_TRUE with the two lengths keeps a failure readable, where EXPECT_EQ would
            // print both texts in full.
            EXPECT_TRUE(in_the_box == delivered)
                << "the box holds " << in_the_box.size() << " of the " << delivered.size() << " characters pasted";
            // grab() paints the window at once, so the odd text is really laid out and drawn; how
            // it looks is not judged.
            EXPECT_FALSE(window->grab().isNull());

            pupil.click(Control::Command2);
            EXPECT_EQ(pupil.caption(Control::Label2), "Ошибка");
            EXPECT_EQ(pupil.caption(Control::Label4), "1");

            // Moving on must raise the question number to 2 and clear both the answer and the
            // verdict.
            pupil.click(Control::Command4);
            EXPECT_EQ(pupil.caption(Control::Label6), "2");
            EXPECT_EQ(pupil.answer_text(), "");
            EXPECT_EQ(pupil.caption(Control::Label2), "");
            QApplication::clipboard()->clear();
        },
        [] { return false; });
    EXPECT_EQ(code, scenario_left_program_running);
    // The message is built only on failure, when seen() has an element, so front() is not called
    // on an empty list.
    EXPECT_TRUE(answers.seen().empty()) << "a message box opened: " << answers.seen().front().text.toStdString();
}

std::string case_name(const testing::TestParamInfo<Case>& info)
{
    return test_name_for(std::get<0>(info.param).program) + "_" + std::get<1>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(Programs, OddAnswerText,
                         testing::Combine(testing::ValuesIn(trainers()), testing::ValuesIn(odd_texts())),
                         case_name);

}  // namespace
