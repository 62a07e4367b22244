// SCAFFOLD: replaced by the real side-window layouts.
#include "side_window_layouts.h"

RulesWindowLayout radix_quiz_1_rules_window() { return {}; }
RulesWindowLayout radix_quiz_2_rules_window() { return {}; }
RulesWindowLayout radix_quiz_3_rules_window() { return {}; }
ScratchpadLayout radix_quiz_1_scratchpad() { return {}; }
ScratchpadLayout radix_quiz_2_scratchpad() { return {}; }
ScratchpadLayout radix_quiz_3_scratchpad() { return {}; }
