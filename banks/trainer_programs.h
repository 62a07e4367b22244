#pragma once

#include <span>

#include "trainer_profile.h"

// The three programs with the profile each is built with: what the test
// suites, the tests' tools and the bench run. The scripts and CMake read the
// same programs from tools/programs.sh; a bank test checks the two lists agree.
struct TrainerProgram {
    int number;           // 1 for radix-quiz-1
    const char* program;  // "radix-quiz-1", the program's file as installed
    const TrainerProfile& (*profile)();
};

std::span<const TrainerProgram> trainer_programs();
