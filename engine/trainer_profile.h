#pragma once

#include <optional>
#include <vector>

#include "control.h"
#include "question_bank.h"
#include "twip_point.h"

// The windows' data (layouts/); the engine only carries it to the windows.
struct MainWindowLayout;
struct RulesWindowLayout;
struct RulesPicture;
struct ScratchpadLayout;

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
    const MainWindowLayout* main_window = nullptr;
    const RulesWindowLayout* rules_window = nullptr;
    const RulesPicture* rules_picture = nullptr;
    const ScratchpadLayout* scratchpad = nullptr;
};
