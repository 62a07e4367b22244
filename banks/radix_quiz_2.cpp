// SCAFFOLD: replaced by the bank and profile of radix-quiz-2.
#include "profiles.h"
#include "main_window_layouts.h"
#include "rules_pictures.h"
#include "side_window_layouts.h"

const TrainerProfile& radix_quiz_2_profile()
{
    static const QuestionBank bank({});
    static const TrainerProfile profile{0, &bank, {}, {0, 0}, std::nullopt,
        radix_quiz_2_main_window(), radix_quiz_2_rules_window(), &radix_quiz_2_rules_picture(),
        radix_quiz_2_scratchpad(), "radix-quiz-2"};
    return profile;
}
