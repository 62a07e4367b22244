/*
 * Declares one accessor per trainer, each returning its rules picture by reference.
 */
#pragma once

#include "rules_picture.h"

const RulesPicture& radix_quiz_1_rules_picture();
const RulesPicture& radix_quiz_2_rules_picture();
const RulesPicture& radix_quiz_3_rules_picture();
