// A whole test of each real trainer, from Start to the second Exit, as a pupil
// would take it: read the prompt, answer, check, go on.
#include <algorithm>
#include <numeric>
#include <random>
#include <set>

#include <gtest/gtest.h>

#include "session_fixture.h"
#include "trainers.h"

namespace {

struct Program {
    const char* program;
    // A label that is no hint label in this program and must never be touched.
    std::vector<Control> untouchable;
};

void PrintTo(const Program& p, std::ostream* os) { *os << p.program; }

const Program programs[] = {
    {"radix-quiz-1", {Control::Label8, Control::Label10, Control::Label15}},
    {"radix-quiz-2", {Control::Label10, Control::Label15}},
    {"radix-quiz-3", {Control::Label15}},
};

std::vector<double> shuffled_order(int n, unsigned seed)
{
    std::vector<int> ids(static_cast<std::size_t>(n));
    std::iota(ids.begin(), ids.end(), 1);
    std::shuffle(ids.begin(), ids.end(), std::mt19937(seed));
    return order_of(ids, n);
}

bool names(const std::string& call, Control control)
{
    const std::string name = std::string(" ") + control_name(control) + " ";
    return (call + " ").find(name) != std::string::npos;
}

class WholeTest : public testing::TestWithParam<Program> {};

TEST_P(WholeTest, RunsFromStartToTheGradeAndEnds)
{
    const TrainerProfile& profile = trainer(GetParam().program).profile();
    const int n = profile.question_count;
    ASSERT_EQ(profile.bank->size(), n);
    SessionRig rig(profile, shuffled_order(n, 7));
    rig.session.start_test();

    std::set<int> asked;
    int wrong = 0;
    for (int k = 1; k <= n; ++k) {
        const QuestionEntry& entry = rig.current_entry();
        asked.insert(entry.id);
        EXPECT_EQ(rig.view.captions[Control::Label1], entry.prompt);
        EXPECT_EQ(rig.view.captions[Control::Label6], std::to_string(k));
        // Exactly the entry's own hint label is visible, never both.
        for (const HintLabel& hint_label : profile.hint_labels)
            EXPECT_EQ(rig.view.is_visible(hint_label.label), hint_label.hint == entry.hint)
                << "question " << k << ", id " << entry.id << ", " << control_name(hint_label.label);
        if (k == n) {
            EXPECT_EQ(rig.view.places[Control::Command4], (TwipPoint{14000, 10000}));
            EXPECT_EQ(rig.view.places[Control::Command2], profile.last_question_check_position);
        }
        const bool right = k % 4 != 0;
        wrong += right ? 0 : 1;
        rig.answer(right ? entry.answer : entry.answer + " ");
        EXPECT_EQ(rig.view.captions[Control::Label2], right ? "Правильно" : "Ошибка");
        rig.session.next_question();
    }
    EXPECT_EQ(static_cast<int>(asked.size()), n) << "every id once";
    EXPECT_EQ(rig.session.error_count(), wrong);

    rig.session.finish_test();
    // 14 or 15 wrong of 59 or 60: 75 % or just over.
    EXPECT_EQ(rig.view.captions[Control::Label1], "Ваша оценка: 4");
    EXPECT_EQ(rig.view.places[Control::Label1], (TwipPoint{300, 2200}));
    for (const HintLabel& hint_label : profile.hint_labels)
        EXPECT_EQ(rig.view.places[hint_label.label], *profile.results_hint_position);
    EXPECT_FALSE(rig.view.is_visible(Control::Text1));

    rig.session.clock_tick();  // the window stops its timer; nothing else may end the test
    rig.session.finish_test();
    EXPECT_TRUE(rig.view.ended);
    rig.session.next_question();
    rig.session.check_answer();
    rig.session.finish_test();
    EXPECT_EQ(rig.view.calls_after_end, 0);

    for (const std::string& call : rig.view.calls)
        for (Control control : GetParam().untouchable)
            EXPECT_FALSE(names(call, control)) << call;
}

INSTANTIATE_TEST_SUITE_P(Programs, WholeTest, testing::ValuesIn(programs),
                         [](const auto& info) { return test_name_for(info.param.program); });

}  // namespace
