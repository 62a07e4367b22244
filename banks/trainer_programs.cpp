/*
 * Holds the program table in static storage; profiles are listed as functions, so listing programs
 * builds none.
 */
#include "trainer_programs.h"

#include "profiles.h"

namespace {

const TrainerProgram all_programs[] = {
    {1, "radix-quiz-1", radix_quiz_1_profile},
    {2, "radix-quiz-2", radix_quiz_2_profile},
    {3, "radix-quiz-3", radix_quiz_3_profile},
};

}  // namespace

std::span<const TrainerProgram> trainer_programs() { return all_programs; }
