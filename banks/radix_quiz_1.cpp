// SCAFFOLD: replaced by the bank and profile of radix-quiz-1.
#include "profiles.h"
#include "main_window_layouts.h"
#include "rules_pictures.h"
#include "side_window_layouts.h"

const TrainerProfile& radix_quiz_1_profile()
{
    static const QuestionBank bank({});
    static const TrainerProfile profile{0, &bank, {}, {0, 0}, std::nullopt,
        radix_quiz_1_main_window(), radix_quiz_1_rules_window(), &radix_quiz_1_rules_picture(),
        radix_quiz_1_scratchpad(), "radix-quiz-1"};
    return profile;
}
