// Long seeded random sequences of events on each real trainer: after every
// event the session keeps its invariants and agrees with SessionModel.
#include <iostream>

#include <gtest/gtest.h>

#include "session_driver.h"
#include "trainers.h"

namespace {

constexpr int sequences_per_program = 200;
constexpr long events_per_sequence = 2000;

// Sequence i of program n runs on seed n * 10000 + i.
unsigned seed_base(const Trainer& trainer) { return 10000u * static_cast<unsigned>(trainer.number); }

class SessionProperty : public testing::TestWithParam<Trainer> {};

TEST_P(SessionProperty, KeepsItsInvariantsAndFollowsTheStateTable)
{
    const TrainerProfile& profile = GetParam().profile();
    DriveTally total;
    for (int i = 0; i < sequences_per_program; ++i) {
        DriveTally tally;
        SeededChoices choices(seed_base(GetParam()) + static_cast<unsigned>(i));
        drive_sessions(profile, choices, events_per_sequence, true, tally);
        if (tally.failing_events > 0)
            ADD_FAILURE() << "seed " << seed_base(GetParam()) + static_cast<unsigned>(i) << ": "
                          << tally.first_failures.front();
        total.add(tally);
    }
    std::cout << GetParam().program << ": " << sequences_per_program << " sequences, " << total.events << " events, "
              << total.runs << " program runs, " << total.last_questions_reached << " reached the last question, "
              << total.results_shown << " showed results, " << total.messages << " messages, "
              << total.ticks_in_message_boxes << " ticks in message boxes, " << total.megabyte_answers
              << " megabyte answers, " << total.failing_events << " failing events\n";
    for (const std::string& failure : total.first_failures)
        std::cout << "  " << failure << "\n";

    EXPECT_EQ(total.failing_events, 0);
    EXPECT_EQ(total.events, sequences_per_program * events_per_sequence);
    // The drive must have gone everywhere worth going, or it proves little.
    EXPECT_GT(total.last_questions_reached, 0);
    EXPECT_GT(total.results_shown, 0);
    EXPECT_GT(total.ticks_in_message_boxes, 0);
    EXPECT_GT(total.megabyte_answers, 0);
}

INSTANTIATE_TEST_SUITE_P(Programs, SessionProperty, testing::ValuesIn(trainers()), trainer_test_name);

}  // namespace
