#pragma once

#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "profiles.h"
#include "trainer_programs.h"

// The three programs as every suite runs them.
using Trainer = TrainerProgram;

std::span<const Trainer> trainers();
// For "radix-quiz-1" to "radix-quiz-3"; throws for any other name.
const Trainer& trainer(std::string_view program);

void PrintTo(const Trainer& trainer, std::ostream* out);
// "radix_quiz_1" for radix-quiz-1: the name of a parameterised test for each program.
std::string test_name_for(std::string_view program);
std::string trainer_test_name(const testing::TestParamInfo<Trainer>& info);
