// The values of the three profiles that the session reads.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "profiles.h"

namespace {

struct ProfileCase {
    const char* name;
    const TrainerProfile& (*profile)();
    int question_count;
    std::vector<HintLabel> hint_labels;
    TwipPoint last_question_check_position;
    // Must be set for a profile with hint labels, as the whole test expects them there beside the
    // grade; nullopt goes with an empty hint_labels.
    std::optional<TwipPoint> results_hint_position;
};

const ProfileCase profile_cases[] = {
    {"radix-quiz-1", radix_quiz_1_profile, 59, {}, {2000, 2640}, std::nullopt},
    {"radix-quiz-2", radix_quiz_2_profile, 60, {{HintKind::capital_hex_digits, Control::Label8}}, {2300, 3140},
     TwipPoint{3000, 5000}},
    {"radix-quiz-3", radix_quiz_3_profile, 60,
     {{HintKind::capital_hex_digits, Control::Label8}, {HintKind::keep_fraction_zeros, Control::Label10}},
     {2300, 3140}, TwipPoint{3000, 5500}},
};

TEST(TrainerProfiles, HoldTheValuesOfEachProgram)
{
    for (const ProfileCase& c : profile_cases) {
        SCOPED_TRACE(c.name);
        const TrainerProfile& profile = c.profile();
        EXPECT_EQ(profile.question_count, c.question_count);
        // An ASSERT here ends the whole loop, so the programs after the failing one are not looked
        // at.
        ASSERT_NE(profile.bank, nullptr);
        // The sizes are settled first because the loop indexes both lists. The order of the labels
        // counts as well: capital_hex_digits before keep_fraction_zeros in radix-quiz-3.
        ASSERT_EQ(profile.hint_labels.size(), c.hint_labels.size());
        for (std::size_t i = 0; i < c.hint_labels.size(); ++i) {
            EXPECT_EQ(profile.hint_labels[i].hint, c.hint_labels[i].hint) << "hint label " << i;
            EXPECT_EQ(profile.hint_labels[i].label, c.hint_labels[i].label) << control_name(c.hint_labels[i].label);
        }
        EXPECT_EQ(profile.last_question_check_position, c.last_question_check_position);
        // Compares optionals, so radix-quiz-1 passes with nullopt on both sides, and a position
        // there, even {0, 0}, would fail.
        EXPECT_EQ(profile.results_hint_position, c.results_hint_position);
    }
}

}  // namespace
