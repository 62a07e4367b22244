// The grade for the share of right answers among the questions asked.
#include <gtest/gtest.h>

#include "session_fixture.h"

namespace {

struct GradeCase {
    int asked;
    int errors;
    char grade;
};

void PrintTo(const GradeCase& c, std::ostream* os) { *os << c.asked << " asked, " << c.errors << " wrong"; }

// The bounds of every grade for 5, 10, 20, 59 and 60 questions asked.
const GradeCase grade_cases[] = {
    {5, 0, '5'},   {5, 1, '4'},   {5, 2, '3'},   {5, 3, '2'},   {5, 5, '2'},
    {10, 0, '5'},  {10, 1, '5'},  {10, 2, '4'},  {10, 3, '3'},  {10, 4, '3'},  {10, 5, '2'},  {10, 10, '2'},
    {20, 2, '5'},  {20, 3, '4'},  {20, 5, '4'},  {20, 6, '3'},  {20, 9, '3'},  {20, 10, '2'}, {20, 20, '2'},
    {59, 5, '5'},  {59, 6, '4'},  {59, 14, '4'}, {59, 15, '3'}, {59, 26, '3'}, {59, 27, '2'}, {59, 59, '2'},
    {60, 6, '5'},  {60, 7, '4'},  {60, 15, '4'}, {60, 16, '3'}, {60, 27, '3'}, {60, 28, '2'}, {60, 60, '2'},
};

class Grades : public testing::TestWithParam<GradeCase> {};

TEST_P(Grades, FollowTheShareOfRightAnswersAsked)
{
    const GradeCase& c = GetParam();
    // Tests of 59 and 60 run to the last question; the others stop early.
    SmallTrainer trainer(c.asked >= 59 ? c.asked : 60);
    SessionRig rig(trainer.profile);
    rig.session.start_test();
    for (int k = 1; k <= c.asked; ++k) {
        rig.answer(k <= c.errors ? "wrong" : rig.current_entry().answer);
        if (k < c.asked)
            rig.session.next_question();
    }

    rig.session.finish_test();

    EXPECT_EQ(rig.view.captions[Control::Label1], std::string("Ваша оценка: ") + c.grade);
    EXPECT_FALSE(rig.view.ended);
    EXPECT_FALSE(rig.view.timer_enabled);
    rig.session.finish_test();
    EXPECT_TRUE(rig.view.ended) << "the second press ends the program";
}

INSTANTIATE_TEST_SUITE_P(Bounds, Grades, testing::ValuesIn(grade_cases));

}  // namespace
