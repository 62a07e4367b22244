/*
 * Gives each of the three trainers its rules window and scratchpad layouts by reference, without
 * copying them.
 */
#pragma once

#include "window_layout.h"

const RulesWindowLayout& radix_quiz_1_rules_window();
const RulesWindowLayout& radix_quiz_2_rules_window();
const RulesWindowLayout& radix_quiz_3_rules_window();

const ScratchpadLayout& radix_quiz_1_scratchpad();
const ScratchpadLayout& radix_quiz_2_scratchpad();
const ScratchpadLayout& radix_quiz_3_scratchpad();
