#pragma once

#include <optional>
#include <vector>

#include "control.h"
#include "question_bank.h"
#include "rules_picture.h"
#include "window_layout.h"

// Which label shows a hint kind.
struct HintLabel {
    HintKind hint;
    Control label;
};

// Everything in which the trainers differ. Built into each program as
// constant data; the session only reads it.
struct TrainerProfile {
    int question_count;
    const QuestionBank* bank;
    // In the order in which the session hides and moves them.
    std::vector<HintLabel> hint_labels;
    TwipPoint last_question_check_position;
    std::optional<TwipPoint> results_hint_position;

    // Read by the windows only.
    MainWindowLayout main_window;
    RulesWindowLayout rules_window;
    const RulesPicture* rules_picture;
    ScratchpadLayout scratchpad;
    std::string icon_name;  // a name for the desktop, e.g. "radix-quiz-1"
};
