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
#include "trainers.h"
#include "whole_test.h"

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

void press(const Form1& form, Control control)
{
    QTest::mouseClick(form.control_widget(control), Qt::LeftButton);
}

// Every fourth question answered wrongly.
WholeTestSteps every_fourth_wrong()
{
    WholeTestSteps steps;
    steps.answer = [](int number, const QuestionEntry& entry) { return number % 4 == 0 ? "?" : entry.answer; };
    return steps;
}

class WholeTestWithSideWindows : public testing::TestWithParam<Trainer> {};

TEST_P(WholeTestWithSideWindows, EndsWithTheSameGradeAsWithoutThem)
{
    const TrainerProfile& profile = GetParam().profile();

    Form1 plain(profile, std::make_unique<SteppingRandom>(profile.question_count));
    plain.show();
    const WholeTestOutcome without = take_whole_test(plain, profile, every_fourth_wrong());

    Form1 form(profile, std::make_unique<SteppingRandom>(profile.question_count));
    form.show();
    press(form, Control::Command5);
    press(form, Control::Command6);
    QPointer<QWidget> rules = form.side_windows().rules_window();
    QPointer<Form3> scratchpad = qobject_cast<Form3*>(form.side_windows().scratchpad_window());
    ASSERT_TRUE(rules && scratchpad);
    QTest::keyClicks(scratchpad->text_box(), QStringLiteral("25 = 11001"));

    const WholeTestOutcome with = take_whole_test(form, profile, every_fourth_wrong());
    EXPECT_EQ(with, without);
    // 14 wrong of 59 leave 76.3 per cent right, 15 of 60 exactly 75: a 4 either way.
    const int count = profile.question_count;
    EXPECT_EQ(with, (WholeTestOutcome{"Ваша оценка: 4", QString::number(count), QString::number(count / 4)}));

    // The side windows stayed as they were, and go with the program's end.
    EXPECT_EQ(form.side_windows().rules_window(), rules.data());
    EXPECT_EQ(form.side_windows().scratchpad_window(), scratchpad.data());
    EXPECT_EQ(scratchpad->text_box()->toPlainText(), QStringLiteral("25 = 11001"));
    press(form, Control::Command3);
    EXPECT_FALSE(rules && rules->isVisible());
    EXPECT_FALSE(scratchpad && scratchpad->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Programs, WholeTestWithSideWindows, testing::ValuesIn(trainers()), trainer_test_name);

}  // namespace
