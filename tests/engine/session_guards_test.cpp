// Every operation in every state of a test: what the pupil sees, and that a
// refusal changes nothing else.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "session_fixture.h"

namespace {

using Calls = std::vector<std::string>;

// The log is compared character by character, so the four spaces before the bar count. These
// strings must stay above guard_cases, whose initialiser copies them.
const std::string press_start = "show_message Нажмите кнопку НАЧАТЬ ТЕСТ    |Внимание!";
const std::string press_check = "show_message Нажмите кнопку ПРОВЕРИТЬ    |Внимание!";
const std::string enter_answer = "show_message Введите ответ    |Внимание!";

// Question 2 of the small trainer carries the capital-digits hint.
SmallTrainer& trainer()
{
    static SmallTrainer small(6, {HintKind::none, HintKind::capital_hex_digits});
    return small;
}

enum class State { idle, asking, answered, answered_fifth, results_shown };

// Expects a rig that has not started and brings it to the state through the session's own
// operations. answered_fifth means four right answers and then a wrong one, so the grade shown
// from there is the one for one error in five.
void reach(SessionRig& rig, State state)
{
    if (state == State::idle)
        return;
    rig.session.start_test();
    // A1 is right for the first question because a rig without draws of its own asks this bank in
    // the order of its ids.
    if (state == State::answered)
        rig.answer("A1");
    if (state == State::answered_fifth || state == State::results_shown) {
        for (int k = 1; k < 5; ++k)
            rig.answer_and_next(true);
        rig.answer("wrong");
    }
    if (state == State::results_shown)
        rig.session.finish_test();
}

struct Fields {
    bool started;
    std::vector<std::uint8_t> order;
    int number, checked, errors, exits;
    friend bool operator==(const Fields&, const Fields&) = default;
};

Fields fields_of(const QuizSession& s)
{
    return {s.test_started(), s.question_order(), s.question_number(), s.checked_count(), s.error_count(),
            s.exit_presses()};
}

// typed is put into the answer box before the operation, and expected is the whole log it must
// leave, in order. A true changes_fields merely skips the comparison of fields; it does not demand
// a change.
struct GuardCase {
    const char* name;
    State state;
    std::function<void(QuizSession&)> operation;
    std::string typed;
    Calls expected;
    bool changes_fields;
};

void PrintTo(const GuardCase& c, std::ostream* os) { *os << c.name; }

const auto next = [](QuizSession& s) { s.next_question(); };
const auto check = [](QuizSession& s) { s.check_answer(); };
const auto finish = [](QuizSession& s) { s.finish_test(); };
// next_question makes these calls before it finds that the current question is still unchecked, so
// they come before that refusal too. The space at the end of the Label2 entry is followed by an
// empty caption.
const Calls next_step_two = {"set_visible Command1 0", "set_visible Command4 1", "set_caption Label2 "};

// Takes a by value, so next_step_two stays intact and can open several rows.
Calls concat(Calls a, const Calls& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Exit ends the program at once before the start, asks for a check while a question is open, ends
// without a grade after one answer and shows the grade after five; the exit after that ends. Four
// right answers of five give a 4. Once results are shown, next and check must leave the log empty.
const GuardCase guard_cases[] = {
    {"idle_next", State::idle, next, "", {press_start}, false},
    {"idle_check_with_text", State::idle, check, "A1", {press_start}, false},
    {"idle_check_empty", State::idle, check, "", {press_start}, false},
    {"idle_exit_ends_at_once", State::idle, finish, "", {"end_program"}, false},
    {"asking_next_wants_check_after_step_two", State::asking, next, "typed", concat(next_step_two, {press_check}), false},
    {"asking_check_empty_counts_nothing", State::asking, check, "", {"answer_text", enter_answer}, false},
    {"asking_exit_wants_check", State::asking, finish, "", {press_check}, false},
    {"asking_check_judges", State::asking, check, "A1",
     {"answer_text", "set_caption Label2 Правильно", "set_caption Label4 0"}, true},
    {"answered_check_again_is_ignored", State::answered, check, "A1 corrected", {"answer_text"}, false},
    {"answered_check_empty_wants_answer", State::answered, check, "", {"answer_text", enter_answer}, false},
    {"answered_exit_below_five_ends", State::answered, finish, "", {"end_program"}, false},
    {"answered_next_shows_question_two_with_hint", State::answered, next, "A1",
     concat(next_step_two, {"set_caption Label6 2", "set_visible Label8 0", "set_visible Label10 0",
                            "set_answer_text ", "set_caption Label1 Q2", "set_visible Label8 1"}),
     true},
    {"fifth_answered_exit_shows_results", State::answered_fifth, finish, "",
     {"set_timer_enabled 0", "set_visible Text1 0", "set_visible Command2 0", "set_visible Command4 0",
      "set_caption Label2 ", "set_caption Label7 ", "move_to Label1 300 2200", "move_to Label8 3000 5500",
      "move_to Label10 3000 5500", "set_caption Label1 Ваша оценка: 4"},
     true},
    {"results_exit_ends", State::results_shown, finish, "", {"end_program"}, true},
    {"results_next_is_out_of_reach", State::results_shown, next, "", {}, false},
    {"results_check_is_out_of_reach", State::results_shown, check, "x", {}, false},
};

class Guards : public testing::TestWithParam<GuardCase> {};

TEST_P(Guards, DoExactlyTheirStepsAndNothingElse)
{
    const GuardCase& c = GetParam();
    SessionRig rig(trainer().profile);
    reach(rig, c.state);
    rig.view.typed = c.typed;
    const Fields before = fields_of(rig.session);
    // Empties the log of the calls made by reach, so only those of the operation are compared.
    rig.view.take_calls();

    c.operation(rig.session);

    EXPECT_EQ(rig.view.take_calls(), c.expected);
    if (!c.changes_fields) {
        EXPECT_EQ(fields_of(rig.session), before);
    }
    // The box may be emptied only where the row expects it; a refusal such as asking_next must
    // leave the pupil's text in place.
    const bool clears_box = std::find(c.expected.begin(), c.expected.end(), "set_answer_text ") != c.expected.end();
    EXPECT_EQ(rig.view.typed, clears_box ? "" : c.typed);
}

INSTANTIATE_TEST_SUITE_P(EveryState, Guards, testing::ValuesIn(guard_cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Start, PerformsNextFirstThenDrawsAndShowsQuestionOne)
{
    // Entry 2 is drawn first, so question one shows Q2 and the hint in Label8: the hint goes with
    // the entry, not with the place in the test.
    SessionRig rig(trainer().profile, order_of({2, 1, 3, 4, 5, 6}, 6));
    rig.view.typed = "typed before start";

    rig.session.start_test();

    // There are two passes: the ordinary next step runs before the order is drawn, empties the
    // answer box and sets the number to 1; then the question is shown once the ids are there.
    // Hence Label2 and Label6 are set twice.
    EXPECT_EQ(rig.view.take_calls(),
              (Calls{"set_visible Command1 0", "set_visible Command4 1", "set_caption Label2 ", "set_caption Label6 1",
                     "set_visible Label8 0", "set_visible Label10 0", "set_answer_text ",
                     // slot 1 is still empty here: Label1 stays blank
                     "set_caption Label2 ", "set_caption Label6 1", "set_visible Label8 0", "set_visible Label10 0",
                     "set_caption Label1 Q2", "set_visible Label8 1"}));
    EXPECT_EQ(rig.random->seeds, 1);
    EXPECT_EQ(rig.session.question_number(), 1);
    EXPECT_EQ(rig.session.checked_count(), 0);
    EXPECT_EQ(rig.view.captions.count(Control::Label4), 0u) << "no error count before the first verdict";
}

// A value outside [0, 1) would give an id outside 1..N, and an id drawn
// already would ask a question twice: Start draws again for either.
struct DrawCase {
    const char* name;
    std::vector<double> draws;  // before those that give 2, 1, 3, 4, 5, 6 in turn
};

class StartDraws : public testing::TestWithParam<DrawCase> {};

TEST_P(StartDraws, AgainUntilTheIdIsInTheBankAndNotYetTaken)
{
    std::vector<double> draws = GetParam().draws;
    const std::vector<double> order = order_of({2, 1, 3, 4, 5, 6}, 6);
    draws.insert(draws.end(), order.begin(), order.end());
    SessionRig rig(trainer().profile, draws);

    rig.session.start_test();

    EXPECT_EQ(rig.session.question_order(), (std::vector<std::uint8_t>{2, 1, 3, 4, 5, 6}));
    EXPECT_EQ(rig.random->draws, static_cast<int>(draws.size())) << "a value was used or skipped more than once";
    EXPECT_EQ(rig.view.captions[Control::Label1], "Q2");
}

// With six entries 1.0 would give id 7. In id_taken, 0.25 is the middle of the sixth that gives id
// 2: the first draw takes it, the second and the order's own 2 are refused, and 1, 3, 4, 5, 6
// follow, eight draws in all.
INSTANTIATE_TEST_SUITE_P(Values, StartDraws,
                         testing::Values(DrawCase{"one", {1.0}}, DrawCase{"above_one", {1.5, 7.0}},
                                         DrawCase{"below_zero", {-0.5, -3.0}},
                                         DrawCase{"id_taken", {(2 - 0.5) / 6, (2 - 0.5) / 6}}),
                         [](const testing::TestParamInfo<DrawCase>& info) { return std::string(info.param.name); });

TEST(Start, RunsOnceOnly)
{
    SessionRig rig(trainer().profile);
    rig.session.start_test();
    const auto order = rig.session.question_order();
    rig.view.take_calls();
    // A second start must not replace the order in the middle of a test.
    rig.session.start_test();
    EXPECT_TRUE(rig.view.take_calls().empty());
    EXPECT_EQ(rig.session.question_order(), order);
}

TEST(Next, AtTheLastQuestionMovesTheButtonsAndIgnoresFurtherRequests)
{
    SessionRig rig(trainer().profile);
    rig.session.start_test();
    for (int k = 1; k < 5; ++k)
        rig.answer_and_next(true);
    EXPECT_EQ(rig.view.places.count(Control::Command4), 0u) << "earlier questions leave the buttons in place";
    rig.answer("A5");
    rig.view.take_calls();
    // Four rounds led to question 5, and this call goes to question 6, the last: only now do
    // Command4 and Command2 move.
    rig.session.next_question();
    EXPECT_EQ(rig.view.take_calls(),
              (Calls{"set_visible Command1 0", "set_visible Command4 1", "set_caption Label2 ", "set_caption Label6 6",
                     "set_visible Label8 0", "set_visible Label10 0", "move_to Command4 14000 10000",
                     "move_to Command2 2300 3140", "set_answer_text ", "set_caption Label1 Q6"}));

    // The button is only out of view: a keyboard press can still arrive, judged or not.
    rig.session.next_question();
    rig.answer("A6");
    rig.view.take_calls();
    rig.session.next_question();
    // Not even the opening calls of next_question are made here, unlike at an earlier unchecked
    // question.
    EXPECT_TRUE(rig.view.take_calls().empty());
    EXPECT_EQ(rig.session.question_number(), 6);
}

TEST(Exit, AfterTheFourthQuestionEndsWithoutGradeAndAfterTheFifthGrades)
{
    // The loop stops one short, so the fourth or fifth question is answered without going on. Only
    // the last call is compared, since guard_cases holds the full sequence for the fifth.
    for (int asked : {4, 5}) {
        SessionRig rig(trainer().profile);
        rig.session.start_test();
        for (int k = 1; k < asked; ++k)
            rig.answer_and_next(true);
        rig.answer(rig.current_entry().answer);
        rig.view.take_calls();
        rig.session.finish_test();
        const Calls calls = rig.view.take_calls();
        EXPECT_EQ(calls.back(), asked == 4 ? "end_program" : "set_caption Label1 Ваша оценка: 5") << asked;
        EXPECT_EQ(rig.view.ended, asked == 4);
    }
}

TEST(Exit, NothingIsCalledAfterTheProgramEnded)
{
    SessionRig rig(trainer().profile);
    // Exit on an idle session ends the program at once, which is the shortest way to the ended
    // state; each operation after it must then stay away from the view.
    rig.session.finish_test();
    ASSERT_TRUE(rig.view.ended);
    rig.session.start_test();
    rig.session.next_question();
    rig.session.check_answer();
    rig.session.clock_tick();
    rig.session.finish_test();
    EXPECT_EQ(rig.view.calls_after_end, 0);
}

}  // namespace
