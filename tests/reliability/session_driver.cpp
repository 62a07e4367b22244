#include "session_driver.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <sstream>

#include "answer_texts.h"
#include "trainer_programs.h"
#include "quiz_session.h"
#include "recording_view.h"
#include "session_model.h"

namespace {

constexpr std::size_t failures_kept = 40;
// A run ends this many events or fewer after the program has ended.
constexpr unsigned stray_events_after_end = 6;

enum class Event { type, start, check, next, finish, tick, count };

const char* event_name(Event event)
{
    switch (event) {
    case Event::type: return "type";
    case Event::start: return "start_test";
    case Event::check: return "check_answer";
    case Event::next: return "next_question";
    case Event::finish: return "finish_test";
    case Event::tick: return "clock_tick";
    case Event::count: break;
    }
    return "?";
}

// How often each event comes, per run: a pupil who mostly types, checks and
// goes on and seldom leaves, or a cat on the mouse.
struct Habits {
    unsigned weight[static_cast<int>(Event::count)];
    // How often a typed text is the right answer: good pupils make the grades
    // near their bounds (exactly 90, 75 or 55 per cent) come up.
    unsigned right_percent;
    // From this question on the pupil heads for Exit; before it Exit is a slip.
    int leave_from;
};

Habits pick_habits(int n, ChoiceSource& choices)
{
    const unsigned right_percent[] = {35, 55, 75, 90, 100};
    if (choices.pick(3) == 2)
        return {{100, 100, 100, 100, 100, 100}, right_percent[choices.pick(5)], 0};
    // A third of the pupils take the whole test.
    const auto count = static_cast<unsigned>(n);
    const unsigned leave_from = choices.pick(3) == 0 ? count : choices.pick(count + 1);
    return {{300, 10, 300, 300, 1, 80}, right_percent[choices.pick(5)], static_cast<int>(leave_from)};
}

Event pick_event(const Habits& habits, int question, ChoiceSource& choices)
{
    unsigned weight[static_cast<int>(Event::count)];
    std::copy(std::begin(habits.weight), std::end(habits.weight), weight);
    if (habits.leave_from > 0 && question >= habits.leave_from)
        weight[static_cast<int>(Event::finish)] = 300;
    unsigned total = 0;
    for (unsigned w : weight)
        total += w;
    unsigned roll = choices.pick(total);
    for (int e = 0; e < static_cast<int>(Event::count); ++e) {
        if (roll < weight[e])
            return static_cast<Event>(e);
        roll -= weight[e];
    }
    return Event::tick;
}

// Either the programs' clock-seeded source (a quarter of the runs when
// allowed: their order, and so the texts built from its answers, differ from
// run to run, so a failure names the order), or a fixed sequence: a few edge
// values (0, the largest double below 1, and a stray 1.0 such as a faulty
// generator could give) ahead of a shuffled order, so that every id is drawn
// sooner or later.
std::unique_ptr<RandomSource> pick_random_source(int n, bool clock_seeded, ChoiceSource& choices)
{
    if (clock_seeded && choices.pick(4) == 0)
        return make_clock_seeded_random();
    std::vector<double> values;
    const double edges[] = {0.0, std::nextafter(1.0, 0.0), 0.5, 1.0};
    for (unsigned i = choices.pick(12); i > 0; --i)
        values.push_back(choices.pick(5) == 4 ? choices.pick(1000) / 1000.0 : edges[choices.pick(4)]);
    std::vector<int> ids;
    for (int id = 1; id <= n; ++id)
        ids.push_back(id);
    for (std::size_t i = ids.size() - 1; i > 0; --i)
        std::swap(ids[i], ids[choices.pick(static_cast<unsigned>(i) + 1)]);
    for (double r : order_of(ids, n))
        values.push_back(r);
    return std::make_unique<SequenceRandom>(std::move(values));
}

template <typename Value>
std::string show(const Value& value)
{
    std::ostringstream out;
    out << value;
    return out.str();
}
std::string show(const TwipPoint& p) { return "(" + std::to_string(p.left) + ", " + std::to_string(p.top) + ")"; }
std::string show(const std::string& text)
{
    return text.size() > 80 ? "«" + text.substr(0, 40) + "…» (" + std::to_string(text.size()) + " bytes)"
                            : "«" + text + "»";
}

// The first control at which two screen maps differ, or "" when they agree.
template <typename Value>
std::string first_difference(const std::map<Control, Value>& seen, const std::map<Control, Value>& expected)
{
    for (const auto& [control, value] : expected) {
        auto found = seen.find(control);
        if (found == seen.end())
            return std::string(control_name(control)) + " never set, model " + show(value);
        if (!(found->second == value))
            return std::string(control_name(control)) + " " + show(found->second) + ", model " + show(value);
    }
    for (const auto& [control, value] : seen)
        if (expected.find(control) == expected.end())
            return std::string(control_name(control)) + " set to " + show(value) + ", model leaves it alone";
    return "";
}

class ProgramRun {
public:
    ProgramRun(const TrainerProfile& profile, ChoiceSource& choices, bool clock_seeded_order, DriveTally& tally)
        : profile_(profile),
          choices_(choices),
          tally_(tally),
          session_(profile, view_, pick_random_source(profile.question_count, clock_seeded_order, choices)),
          model_(profile),
          habits_(pick_habits(profile.question_count, choices))
    {
        view_.while_message_open = [this] { ticks_while_message_open(); };
    }

    // Runs until the program has ended and a few stray events have followed,
    // a check has failed, or the budget or the choices are used up.
    void run(long& budget);

private:
    void deliver(Event event);
    void ticks_while_message_open();
    void tick();
    void verify(const SessionModel::Outcome& expected, SessionModel::Phase before);
    void fail(const std::string& what) { problems_.push_back(what); }
    std::string order_text() const
    {
        std::string text;
        for (std::uint8_t id : session_.question_order())
            text += (text.empty() ? "" : " ") + std::to_string(id);
        return text;
    }

    const TrainerProfile& profile_;
    ChoiceSource& choices_;
    DriveTally& tally_;
    RecordingView view_;
    QuizSession session_;
    SessionModel model_;
    Habits habits_;
    std::vector<std::uint8_t> order_at_start_;
    std::string typed_kind_ = "nothing";
    std::vector<std::string> problems_;
    long event_index_ = 0;
};

void ProgramRun::run(long& budget)
{
    unsigned after_end = 0;
    while (budget > 0 && !choices_.exhausted()) {
        const Event event = pick_event(habits_, model_.question, choices_);
        const SessionModel::Phase before = model_.phase;
        deliver(event);
        --budget;
        ++tally_.events;
        ++event_index_;
        if (!problems_.empty()) {
            ++tally_.failing_events;
            for (const std::string& problem : problems_)
                if (tally_.first_failures.size() < failures_kept)
                    tally_.first_failures.push_back("run " + std::to_string(tally_.runs) + " event " +
                                                    std::to_string(event_index_) + " (" + event_name(event) +
                                                    " from " + SessionModel::phase_name(before) + ", Text1 " +
                                                    typed_kind_ + ", order " + order_text() + "): " + problem);
            return;
        }
        if (model_.phase == SessionModel::Phase::ended && ++after_end > 1 + choices_.pick(stray_events_after_end))
            return;
    }
}

void ProgramRun::tick()
{
    // The window's timer delivers nothing once the session has switched it off;
    // after the end of the program a stray tick still reaches the session.
    if (!view_.timer_enabled && model_.phase != SessionModel::Phase::ended)
        return;
    session_.clock_tick();
    model_.tick();
}

void ProgramRun::ticks_while_message_open()
{
    for (unsigned i = choices_.pick(3); i > 0; --i) {
        tick();
        ++tally_.ticks_in_message_boxes;
    }
}

void ProgramRun::deliver(Event event)
{
    view_.take_calls();
    const SessionModel::Phase before = model_.phase;
    const int question_before = model_.question;
    SessionModel::Outcome expected;
    switch (event) {
    case Event::type: {
        const AnswerKind kind = pick_answer_kind(choices_, habits_.right_percent);
        const QuestionEntry* entry = model_.entry_on_screen();
        std::string text = make_answer(kind, entry != nullptr ? entry->answer : "1011", choices_);
        typed_kind_ = std::to_string(static_cast<int>(kind)) + ":" + show(text);
        if (kind == AnswerKind::megabyte)
            ++tally_.megabyte_answers;
        model_.type(text);
        view_.typed = std::move(text);
        break;
    }
    case Event::start:
        session_.start_test();
        if (before == SessionModel::Phase::idle)
            order_at_start_ = session_.question_order();
        expected = model_.start(session_.question_order());
        break;
    case Event::check:
        // The model judges the text the session read, as it was when Check was pressed.
        expected = model_.check(view_.typed);
        session_.check_answer();
        break;
    case Event::next:
        expected = model_.next();
        session_.next_question();
        break;
    case Event::finish:
        expected = model_.finish();
        session_.finish_test();
        break;
    case Event::tick:
        tick();
        break;
    case Event::count:
        break;
    }
    if (model_.phase == SessionModel::Phase::results_shown && before != model_.phase)
        ++tally_.results_shown;
    if (model_.question == profile_.question_count && question_before != model_.question)
        ++tally_.last_questions_reached;
    verify(expected, before);
}

void ProgramRun::verify(const SessionModel::Outcome& expected, SessionModel::Phase before)
{
    const int n = profile_.question_count;
    const std::vector<std::string> calls = view_.take_calls();
    const std::vector<std::uint8_t>& order = session_.question_order();

    // The session's own invariants, whatever the model says.
    if (static_cast<int>(order.size()) != n)
        fail("question_order has " + std::to_string(order.size()) + " slots");
    if (session_.test_started()) {
        // A permutation when Start has drawn it, and never changed afterwards.
        if (before == SessionModel::Phase::idle) {
            std::vector<std::uint8_t> sorted = order;
            std::sort(sorted.begin(), sorted.end());
            for (int id = 1; id <= n && id <= static_cast<int>(sorted.size()); ++id)
                if (sorted[static_cast<std::size_t>(id - 1)] != id) {
                    fail("question_order is no permutation of 1.." + std::to_string(n));
                    break;
                }
        }
        if (order != order_at_start_)
            fail("question_order changed after Start");
    } else if (std::any_of(order.begin(), order.end(), [](std::uint8_t id) { return id != 0; })) {
        fail("question_order filled before Start");
    }
    const int k = session_.question_number();
    if (k < (session_.test_started() ? 1 : 0) || k > n || (!session_.test_started() && k != 0))
        fail("question_number " + std::to_string(k));
    if (session_.checked_count() != k && session_.checked_count() != k - 1)
        fail("checked_count " + std::to_string(session_.checked_count()) + " at question " + std::to_string(k));
    if (session_.error_count() < 0 || session_.error_count() > session_.checked_count())
        fail("error_count " + std::to_string(session_.error_count()) + " of " +
             std::to_string(session_.checked_count()) + " checked");
    int hints_shown = 0;
    for (const HintLabel& hint_label : profile_.hint_labels)
        hints_shown += view_.is_visible(hint_label.label) ? 1 : 0;
    if (hints_shown > 1)
        fail("both hint labels visible");
    if (view_.calls_after_end != 0)
        fail(std::to_string(view_.calls_after_end) + " view calls after end_program");
    if (before == SessionModel::Phase::ended && !calls.empty())
        fail("the ended program still called " + calls.front());
    if (auto label1 = view_.captions.find(Control::Label1); label1 != view_.captions.end() && k >= 1 && k <= n) {
        // Label1 shows the prompt of slot k, or the grade: never a slot past N.
        const QuestionEntry* entry = profile_.bank->find_entry(order[static_cast<std::size_t>(k - 1)]);
        if ((entry == nullptr || label1->second != entry->prompt) && label1->second.rfind("Ваша оценка: ", 0) != 0)
            fail("Label1 " + show(label1->second) + " is neither the prompt of question " + std::to_string(k) +
                 " nor a grade");
    }

    // What this one event showed and whether it ended the program.
    std::vector<std::string> messages;
    int ends = 0;
    for (const std::string& call : calls) {
        if (call.rfind("show_message ", 0) == 0)
            messages.push_back(call.substr(13));
        ends += call == "end_program" ? 1 : 0;
    }
    tally_.messages += static_cast<long>(messages.size());
    const std::vector<std::string> expected_messages =
        expected.message ? std::vector<std::string>{*expected.message + "|Внимание!"} : std::vector<std::string>{};
    if (messages != expected_messages)
        fail("messages {" + (messages.empty() ? std::string() : messages.front()) + "} (" +
             std::to_string(messages.size()) + "), model {" +
             (expected.message ? *expected.message : std::string()) + "}");
    if (ends != (expected.ends ? 1 : 0))
        fail("end_program called " + std::to_string(ends) + " times, model " + (expected.ends ? "1" : "0"));

    // The session's fields against the model's state.
    const SessionModel::Phase phase = model_.phase;
    const int checked = phase == SessionModel::Phase::asking ? model_.question - 1 : model_.question;
    const std::pair<const char*, std::pair<long, long>> fields[] = {
        {"test_started", {session_.test_started(), model_.question > 0}},
        {"question_number", {k, model_.question}},
        {"checked_count", {session_.checked_count(), checked}},
        {"error_count", {session_.error_count(), model_.errors}},
        {"exit_presses", {session_.exit_presses(), model_.exit_presses}},
        {"elapsed_seconds", {session_.elapsed_seconds(), model_.ticks}},
        {"program_ended", {session_.program_ended(), phase == SessionModel::Phase::ended}},
    };
    for (const auto& [name, values] : fields)
        if (values.first != values.second)
            fail(std::string(name) + " " + std::to_string(values.first) + ", model " + std::to_string(values.second) +
                 " (state " + SessionModel::phase_name(phase) + ")");

    // The screen against the model's screen.
    for (const std::string& difference : {first_difference(view_.captions, model_.captions),
                                          first_difference(view_.visible, model_.visible),
                                          first_difference(view_.places, model_.places)})
        if (!difference.empty())
            fail("screen: " + difference);
    if (view_.typed != model_.text1)
        fail("Text1 " + show(view_.typed) + ", model " + show(model_.text1));
    if (view_.timer_enabled != model_.timer_enabled)
        fail(std::string("timer ") + (view_.timer_enabled ? "on" : "off") + ", model " +
             (model_.timer_enabled ? "on" : "off"));
}

const TrainerProfile& profile_for_byte(unsigned char byte)
{
    const auto programs = trainer_programs();
    return programs[byte % programs.size()].profile();
}

}  // namespace

void DriveTally::add(const DriveTally& other)
{
    events += other.events;
    runs += other.runs;
    last_questions_reached += other.last_questions_reached;
    results_shown += other.results_shown;
    messages += other.messages;
    ticks_in_message_boxes += other.ticks_in_message_boxes;
    megabyte_answers += other.megabyte_answers;
    failing_events += other.failing_events;
    for (const std::string& failure : other.first_failures)
        if (first_failures.size() < failures_kept)
            first_failures.push_back(failure);
}

void drive_sessions(const TrainerProfile& profile, ChoiceSource& choices, long max_events, bool clock_seeded_orders,
                    DriveTally& tally)
{
    long budget = max_events;
    while (budget > 0 && !choices.exhausted()) {
        ++tally.runs;
        ProgramRun run(profile, choices, clock_seeded_orders, tally);
        run.run(budget);
    }
}

DriveTally drive_from_bytes(const unsigned char* data, std::size_t size)
{
    DriveTally tally;
    if (size == 0)
        return tally;
    ByteChoices choices(data + 1, size - 1);
    // One event takes at least one byte, so the input bounds the run.
    drive_sessions(profile_for_byte(data[0]), choices, static_cast<long>(size), false, tally);
    return tally;
}
