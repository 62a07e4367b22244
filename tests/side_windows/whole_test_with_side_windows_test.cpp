// A whole test through the main window, from Start to the grade, with both
// side windows open: it ends exactly as the same test without them.
#include <memory>
#include <ostream>
#include <string>

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "form1.h"
#include "form3.h"
#include "profiles.h"

namespace {

// Gives the order slot k -> ((k - 1) * 7) mod N + 1 without a redraw: 7 is
// prime to 59 and to 60.
class SteppingRandom final : public RandomSource {
public:
    explicit SteppingRandom(int count) : count_(count) {}
    void seed_from_clock() override {}
    double next_unit() override { return ((draw_++ * 7) % count_ + 0.5) / count_; }

private:
    int count_;
    int draw_ = 0;
};

struct Outcome {
    std::string grade;   // Label1
    std::string asked;   // Label6
    std::string errors;  // Label4
    friend bool operator==(const Outcome&, const Outcome&) = default;
};

std::string text_of(const Form1& form, Control control)
{
    return qobject_cast<QLabel*>(form.control_widget(control))->text().toStdString();
}

void press(const Form1& form, Control control)
{
    QTest::mouseClick(form.control_widget(control), Qt::LeftButton);
}

// Answers every question, every fourth one wrongly, and presses Exit once.
Outcome run_whole_test(Form1& form, const TrainerProfile& profile)
{
    auto* answer_box = qobject_cast<QLineEdit*>(form.control_widget(Control::Text1));
    press(form, Control::Command1);
    for (int k = 1; k <= profile.question_count; ++k) {
        const int id = form.session().question_order()[static_cast<std::size_t>(k - 1)];
        const QuestionEntry* entry = profile.bank->find_entry(id);
        const bool wrong = k % 4 == 0;
        QTest::keyClicks(answer_box, wrong ? QStringLiteral("?") : QString::fromStdString(entry->answer));
        press(form, Control::Command2);
        if (k < profile.question_count)
            press(form, Control::Command4);
    }
    press(form, Control::Command3);
    return {text_of(form, Control::Label1), text_of(form, Control::Label6), text_of(form, Control::Label4)};
}

struct WholeTestCase {
    const char* name;
    const TrainerProfile& (*profile)();
    Outcome expected;
};

void PrintTo(const WholeTestCase& c, std::ostream* out) { *out << c.name; }

class WholeTestWithSideWindows : public testing::TestWithParam<WholeTestCase> {};

TEST_P(WholeTestWithSideWindows, EndsWithTheSameGradeAsWithoutThem)
{
    const TrainerProfile& profile = GetParam().profile();

    Form1 plain(profile, std::make_unique<SteppingRandom>(profile.question_count));
    plain.show();
    const Outcome without = run_whole_test(plain, profile);

    Form1 form(profile, std::make_unique<SteppingRandom>(profile.question_count));
    form.show();
    press(form, Control::Command5);
    press(form, Control::Command6);
    QPointer<QWidget> rules = form.side_windows().rules_window();
    QPointer<Form3> scratchpad = qobject_cast<Form3*>(form.side_windows().scratchpad_window());
    ASSERT_TRUE(rules && scratchpad);
    QTest::keyClicks(scratchpad->text_box(), QStringLiteral("25 = 11001"));

    const Outcome with = run_whole_test(form, profile);
    EXPECT_EQ(with, without);
    // 14 wrong of 59 leave 76.3 per cent right, 15 of 60 exactly 75: a 4 either way.
    EXPECT_EQ(with, GetParam().expected);

    // The side windows stayed as they were, and go with the program's end.
    EXPECT_EQ(form.side_windows().rules_window(), rules.data());
    EXPECT_EQ(form.side_windows().scratchpad_window(), scratchpad.data());
    EXPECT_EQ(scratchpad->text_box()->toPlainText(), QStringLiteral("25 = 11001"));
    press(form, Control::Command3);
    EXPECT_FALSE(rules && rules->isVisible());
    EXPECT_FALSE(scratchpad && scratchpad->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Programs, WholeTestWithSideWindows,
    testing::Values(WholeTestCase{"radix_quiz_1", radix_quiz_1_profile, {"Ваша оценка: 4", "59", "14"}},
                    WholeTestCase{"radix_quiz_2", radix_quiz_2_profile, {"Ваша оценка: 4", "60", "15"}},
                    WholeTestCase{"radix_quiz_3", radix_quiz_3_profile, {"Ваша оценка: 4", "60", "15"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
