/*
 * Declares a rules window and a scratchpad layout for each trainer, returned by value.
 */
#pragma once

#include "window_layout.h"

RulesWindowLayout radix_quiz_1_rules_window();
RulesWindowLayout radix_quiz_2_rules_window();
RulesWindowLayout radix_quiz_3_rules_window();

ScratchpadLayout radix_quiz_1_scratchpad();
ScratchpadLayout radix_quiz_2_scratchpad();
ScratchpadLayout radix_quiz_3_scratchpad();
