#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "quiz_view.h"
#include "random_source.h"
#include "trainer_profile.h"

// The one test of a program run: Start, Next, Check, Exit and the clock.
// It changes the screen only through the QuizView and holds the profile and
// the view without owning them.
class QuizSession {
public:
    QuizSession(const TrainerProfile& profile, QuizView& view,
                std::unique_ptr<RandomSource> random = make_clock_seeded_random());

    void start_test();
    void next_question();
    void check_answer();
    void finish_test();
    void clock_tick();

    // Read-only state, for the window's tests and the reliability checks.
    bool test_started() const { return test_started_; }
    const std::vector<std::uint8_t>& question_order() const { return question_order_; }
    int question_number() const { return question_number_; }
    int checked_count() const { return checked_count_; }
    int error_count() const { return error_count_; }
    int exit_presses() const { return exit_presses_; }
    std::int32_t elapsed_seconds() const { return elapsed_seconds_; }
    bool program_ended() const { return program_ended_; }

private:
    void hide_hint_labels();
    void show_current_question();
    void build_question_order();
    void show_results();
    void end_program();
    const QuestionEntry* current_entry() const;
    const HintLabel* hint_label_for(HintKind hint) const;

    const TrainerProfile& profile_;
    QuizView& view_;
    std::unique_ptr<RandomSource> random_;

    bool test_started_ = false;
    std::vector<std::uint8_t> question_order_;  // slot k at index k - 1; 0 = unfilled
    int question_number_ = 0;
    int checked_count_ = 0;
    int error_count_ = 0;
    int exit_presses_ = 0;
    std::int32_t elapsed_seconds_ = 0;
    // After end_program nothing of the session runs any more.
    bool program_ended_ = false;
};
