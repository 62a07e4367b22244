/*
 * Builds what a session test needs: a small bank with its profile, and a rig that joins a session
 * to a recording view and fixed random values. The rig keeps the profile by reference, and the
 * profile points to the bank, so the trainer must outlive the rig. An answer goes in through
 * view.typed, which the session reads back through the view.
 */
#include "session_fixture.h"

SmallTrainer::SmallTrainer(int n, std::vector<HintKind> hints, std::vector<std::string> answers)
{
    std::vector<QuestionEntry> entries;
    for (int id = 1; id <= n; ++id) {
        const auto k = static_cast<std::size_t>(id - 1);
        // Short lists are filled up: with n = 3 and one answer given, entries 2 and 3 get "A2" and
        // "A3".
        entries.push_back({id, "Q" + std::to_string(id), k < answers.size() ? answers[k] : "A" + std::to_string(id),
                           k < hints.size() ? hints[k] : HintKind::none});
    }
    bank = std::make_unique<QuestionBank>(std::move(entries));
    profile.question_count = n;
    profile.bank = bank.get();
    profile.hint_labels = {{HintKind::capital_hex_digits, Control::Label8},
                           {HintKind::keep_fraction_zeros, Control::Label10}};
    profile.last_question_check_position = {2300, 3140};
    profile.results_hint_position = TwipPoint{3000, 5500};
}

namespace {
std::unique_ptr<SequenceRandom> make_sequence(std::vector<double> values, SequenceRandom*& keep)
{
    auto random = std::make_unique<SequenceRandom>(std::move(values));
    // The raw pointer is taken before ownership passes to the session, so that the rig can still
    // read the draw counts.
    keep = random.get();
    return random;
}
}  // namespace

SessionRig::SessionRig(const TrainerProfile& profile, std::vector<double> r_values)
    : profile(profile), session(profile, view, make_sequence(std::move(r_values), random))
{
}

SessionRig::SessionRig(const TrainerProfile& profile) : SessionRig(profile, identity_order(profile.question_count)) {}

const QuestionEntry& SessionRig::current_entry() const
{
    // Question numbers start at 1, the order's index at 0.
    const int id = session.question_order().at(static_cast<std::size_t>(session.question_number() - 1));
    return *profile.bank->find_entry(id);
}

void SessionRig::answer(const std::string& text)
{
    view.typed = text;
    session.check_answer();
}

void SessionRig::answer_and_next(bool right)
{
    // The added "x" turns "A1" into "A1x".
    answer(right ? current_entry().answer : current_entry().answer + "x");
    session.next_question();
}
