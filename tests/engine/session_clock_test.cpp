/*
 * Drives a session's clock by direct clock_tick calls, one for each second, and reads the two time
 * labels from the rig's view. Minutes run on past an hour and seconds carry no leading zero: 65
 * ticks give 1 and 5, 3600 give 60 and 0. The last test uses the call log to see what else a tick
 * touches.
 */
#include <gtest/gtest.h>

#include "session_fixture.h"

namespace {

struct ClockCase {
    int ticks;
    const char* minutes;
    const char* seconds;
};

class Clock : public testing::TestWithParam<ClockCase> {};

TEST_P(Clock, ShowsWholeMinutesAndTheSecondsLeft)
{
    SmallTrainer trainer(5);
    SessionRig rig(trainer.profile);
    for (int k = 0; k < GetParam().ticks; ++k)
        rig.session.clock_tick();
    EXPECT_EQ(rig.view.captions[Control::Label11], GetParam().minutes);
    EXPECT_EQ(rig.view.captions[Control::Label13], GetParam().seconds);
}

INSTANTIATE_TEST_SUITE_P(Ticks, Clock,
                         testing::Values(ClockCase{1, "0", "1"}, ClockCase{59, "0", "59"}, ClockCase{60, "1", "0"},
                                         ClockCase{65, "1", "5"}, ClockCase{3600, "60", "0"},
                                         ClockCase{75 * 60 + 3, "75", "3"}));

TEST(Clock, ATickTouchesOnlyTheTwoTimeLabels)
{
    SmallTrainer trainer(5);
    SessionRig rig(trainer.profile);
    rig.session.start_test();
    rig.answer("wrong");
    // Drops the calls made by the start and the answer, so the log holds the tick's alone.
    rig.view.take_calls();
    rig.session.clock_tick();
    EXPECT_EQ(rig.view.take_calls(), (std::vector<std::string>{"set_caption Label11 0", "set_caption Label13 1"}));
    EXPECT_EQ(rig.session.error_count(), 1);
}

}  // namespace
