// The order in which a session asks a bank's questions.
#include <algorithm>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "session_fixture.h"

namespace {

TEST(Order, IsAPermutationAndDiffersBetweenSeeds)
{
    SmallTrainer trainer(60);
    const TrainerProfile& profile = trainer.profile;
    std::vector<std::vector<std::uint8_t>> orders;
    for (int run = 0; run < 2; ++run) {
        RecordingView view;
        QuizSession session(profile, view);  // the programs' clock-seeded source
        session.start_test();
        std::vector<std::uint8_t> sorted = session.question_order();
        std::sort(sorted.begin(), sorted.end());
        for (int id = 1; id <= profile.question_count; ++id)
            EXPECT_EQ(sorted.at(static_cast<std::size_t>(id - 1)), id);
        orders.push_back(session.question_order());
    }
    EXPECT_NE(orders[0], orders[1]);
}

TEST(Order, RedrawsAnIdThatIsTakenAndUsesEverySlot)
{
    SmallTrainer trainer(3);
    // 0.0 draws id 1 each time: slot 2 redraws until 0.9 (id 3), slot 3 until 0.5 (id 2).
    SessionRig rig(trainer.profile, {0.0, 0.0, 0.9, 0.0, 0.95, 0.5});
    rig.session.start_test();
    EXPECT_EQ(rig.session.question_order(), (std::vector<std::uint8_t>{1, 3, 2}));
    EXPECT_EQ(rig.random->draws, 6);
}

}  // namespace
