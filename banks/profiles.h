#pragma once

#include "trainer_profile.h"

// Each program's profile: its bank and windows, and what its session does its own way.
const TrainerProfile& radix_quiz_1_profile();  // binary and decimal, 59 questions
const TrainerProfile& radix_quiz_2_profile();  // decimal, octal and hexadecimal, 60 questions
const TrainerProfile& radix_quiz_3_profile();  // binary, octal and hexadecimal, 60 questions
