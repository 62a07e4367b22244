#pragma once

#include <memory>
#include <string>
#include <vector>

#include "quiz_session.h"
#include "recording_view.h"

// A small made-up trainer: n entries, prompt "Q<id>", answer "A<id>" unless
// given, hints as given (none for the rest). Hint labels as in the program
// with both: Label8 for capital hex digits, then Label10 for fraction zeros.
struct SmallTrainer {
    explicit SmallTrainer(int n, std::vector<HintKind> hints = {}, std::vector<std::string> answers = {});

    std::unique_ptr<QuestionBank> bank;
    TrainerProfile profile;
};

// A session over a trainer and a recording view, with the order fixed.
struct SessionRig {
    SessionRig(const TrainerProfile& profile, std::vector<double> r_values);
    explicit SessionRig(const TrainerProfile& profile);  // order 1..N

    // Answer the question on screen and check it.
    void answer(const std::string& text);
    // Answer the question on screen rightly (or wrongly) and go to the next.
    void answer_and_next(bool right);
    const QuestionEntry& current_entry() const;

    const TrainerProfile& profile;
    RecordingView view;
    SequenceRandom* random;  // owned by the session
    QuizSession session;
};
