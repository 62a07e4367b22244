// An answer is right only when it is the stored text itself.
#include <gtest/gtest.h>

#include "session_fixture.h"

namespace {

// One row of the table: `typed` is checked against the stored `expected`, and `right` picks the
// verdict caption and the error count to look for. `name` ends up in the test's name, so it has to
// be unique and made of letters, digits and underscores.
struct JudgingCase {
    const char* name;
    std::string expected;
    std::string typed;
    bool right;
};

// googletest finds this by argument-dependent lookup, so a failure names the row instead of
// dumping the struct's bytes.
void PrintTo(const JudgingCase& c, std::ostream* os) { *os << c.name; }

const JudgingCase judging_cases[] = {
    {"exact_text", "2A", "2A", true},
    {"small_letter", "2A", "2a", false},
    {"cyrillic_look_alike_letter", "2A", "2\u0410", false},
    {"trailing_blank", "11", "11 ", false},
    {"leading_blank", "11", " 11", false},
    {"leading_zero", "11", "011", false},
    {"decimal_answer_with_leading_zero", "9", "09", false},
    {"point_for_comma", "32,2", "32.2", false},
    {"fraction_zeros_dropped", "1011,100", "1011,1", false},
    {"fraction_zeros_kept", "1011,100", "1011,100", true},
    {"blanks_only", "11", "   ", false},
    {"the_value_in_another_base", "11", "3", false},
};

class Judging : public testing::TestWithParam<JudgingCase> {};

TEST_P(Judging, ComparesTheWholeTextExactly)
{
    const JudgingCase& c = GetParam();
    SmallTrainer trainer(5, {}, {c.expected});
    SessionRig rig(trainer.profile);
    rig.session.start_test();

    rig.answer(c.typed);

    EXPECT_EQ(rig.view.captions[Control::Label2], c.right ? "Правильно" : "Ошибка");
    EXPECT_EQ(rig.view.captions[Control::Label4], c.right ? "0" : "1");
    EXPECT_EQ(rig.session.checked_count(), 1);
}

INSTANTIATE_TEST_SUITE_P(Answers, Judging, testing::ValuesIn(judging_cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SecondCheck, KeepsTheFirstVerdictEvenForACorrectedText)
{
    SmallTrainer trainer(5);
    // Each pass builds its own rig, so the counts start afresh and the 0 or 1 errors expected
    // below belong to one session.
    for (bool first_right : {true, false}) {
        SessionRig rig(trainer.profile);
        rig.session.start_test();
        rig.answer(first_right ? "A1" : "wrong");
        rig.answer(first_right ? "spoiled" : "A1");
        rig.answer("");  // an empty box is refused, and not counted either

        EXPECT_EQ(rig.view.captions[Control::Label2], first_right ? "Правильно" : "Ошибка");
        EXPECT_EQ(rig.session.error_count(), first_right ? 0 : 1);
        EXPECT_EQ(rig.session.checked_count(), 1);
    }
}

TEST(Check, OfAnEmptyBoxCountsNothing)
{
    SmallTrainer trainer(5);
    SessionRig rig(trainer.profile);
    rig.session.start_test();
    rig.answer("");
    EXPECT_EQ(rig.session.checked_count(), 0);
    // Asking count() leaves the captions as they are, while operator[] would add an empty entry; 0
    // means the error caption was not written at all.
    EXPECT_EQ(rig.view.captions.count(Control::Label4), 0u);
    // The refused check left the question open, so this answer is the first one counted.
    rig.answer("A1");
    EXPECT_EQ(rig.session.checked_count(), 1);
}

}  // namespace
