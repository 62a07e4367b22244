// The programs' table for C++ against tools/programs.sh, which CMake reads
// for the targets and the scripts source for their loops: a program listed in
// one and not the other would be built and never tested, or tested and never
// built.
#include <gtest/gtest.h>

#include <string>

#include "trainer_programs.h"

namespace {

TEST(TrainerPrograms, AreTheProgramsTheScriptsAndTheBuildList)
{
    std::string numbers;
    for (const TrainerProgram& program : trainer_programs()) {
        EXPECT_EQ(program.program, "radix-quiz-" + std::to_string(program.number));
        numbers += (numbers.empty() ? "" : " ") + std::to_string(program.number);
    }
    EXPECT_EQ(numbers, RADIX_QUIZ_PROGRAM_NUMBERS_LISTED);
}

}  // namespace
