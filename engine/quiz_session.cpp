#include "quiz_session.h"

#include <string>
#include <utility>

namespace {

// Every refusal of the session has this title; every message text ends in four blanks.
const std::string attention_title = "Внимание!";
const std::string press_start_message = "Нажмите кнопку НАЧАТЬ ТЕСТ    ";
const std::string press_check_message = "Нажмите кнопку ПРОВЕРИТЬ    ";
const std::string enter_answer_message = "Введите ответ    ";

const std::string verdict_right = "Правильно";
const std::string verdict_wrong = "Ошибка";

// Out of every program's window: the Next button leaves the screen at the last question.
constexpr int next_button_away_left = 14000;
constexpr int next_button_away_top = 10000;
constexpr TwipPoint grade_label_position{300, 2200};
// Below this many questions asked, Exit ends the program without a grade.
constexpr int questions_for_a_grade = 5;

std::string grade_text(int asked, int errors)
{
    // Integer form of p >= 90, 75, 55 with p = right / asked * 100: exact at the bounds.
    const long right_percent = 100L * (asked - errors);
    const char* grade = "2";
    if (right_percent >= 90L * asked)
        grade = "5";
    else if (right_percent >= 75L * asked)
        grade = "4";
    else if (right_percent >= 55L * asked)
        grade = "3";
    return std::string("Ваша оценка: ") + grade;
}

}  // namespace

QuizSession::QuizSession(const TrainerProfile& profile, QuizView& view, std::unique_ptr<RandomSource> random)
    : profile_(profile),
      view_(view),
      random_(std::move(random)),
      question_order_(static_cast<std::size_t>(profile.question_count), 0)
{
}

void QuizSession::start_test()
{
    if (program_ended_ || test_started_)
        return;
    test_started_ = true;
    // Next passes both its guards here (nothing asked, nothing checked) and shows slot 1,
    // which is still empty; the steps below then fill the order and show question 1.
    next_question();
    random_->seed_from_clock();
    build_question_order();
    view_.set_caption(Control::Label2, "");
    question_number_ = 1;
    view_.set_caption(Control::Label6, "1");
    hide_hint_labels();
    show_current_question();
}

void QuizSession::next_question()
{
    if (program_ended_)
        return;
    if (!test_started_) {
        view_.show_message(press_start_message, attention_title);
        return;
    }
    // A request at the last question (its button is only out of view, so the keyboard can
    // still reach it) or after the results would read past slot N: ignore it.
    if (exit_presses_ > 0 || question_number_ >= profile_.question_count)
        return;
    view_.set_visible(Control::Command1, false);
    view_.set_visible(Control::Command4, true);
    view_.set_caption(Control::Label2, "");
    if (checked_count_ < question_number_) {
        view_.show_message(press_check_message, attention_title);
        return;
    }
    ++question_number_;
    view_.set_caption(Control::Label6, std::to_string(question_number_));
    hide_hint_labels();
    if (question_number_ == profile_.question_count) {
        view_.move_to(Control::Command4, next_button_away_left, next_button_away_top);
        view_.move_to(Control::Command2, profile_.last_question_check_position.left,
                      profile_.last_question_check_position.top);
    }
    view_.set_answer_text("");
    show_current_question();
}

void QuizSession::check_answer()
{
    if (program_ended_)
        return;
    if (!test_started_) {
        view_.show_message(press_start_message, attention_title);
        return;
    }
    // After the results the answer box and the Check button are hidden.
    if (exit_presses_ > 0)
        return;
    const std::string answer = view_.answer_text();
    if (answer.empty()) {
        view_.show_message(enter_answer_message, attention_title);
        return;
    }
    ++checked_count_;
    if (checked_count_ > question_number_) {
        // Judged already: the first verdict stands, even for a corrected text.
        checked_count_ = question_number_;
        return;
    }
    view_.set_caption(Control::Label2, verdict_right);
    const QuestionEntry* entry = current_entry();
    if (entry == nullptr || answer != entry->answer) {
        ++error_count_;
        view_.set_caption(Control::Label2, verdict_wrong);
    }
    view_.set_caption(Control::Label4, std::to_string(error_count_));
}

void QuizSession::finish_test()
{
    if (program_ended_)
        return;
    if (checked_count_ < question_number_) {
        view_.show_message(press_check_message, attention_title);
        return;
    }
    if (question_number_ < questions_for_a_grade) {
        end_program();
        return;
    }
    ++exit_presses_;
    if (exit_presses_ > 1) {
        end_program();
        return;
    }
    show_results();
}

void QuizSession::clock_tick()
{
    if (program_ended_)
        return;
    // A 32-bit count of seconds lasts 68 years; stop counting rather than overflow.
    if (elapsed_seconds_ < INT32_MAX)
        ++elapsed_seconds_;
    const std::int32_t minutes = elapsed_seconds_ / 60;
    const std::int32_t seconds = elapsed_seconds_ - 60 * minutes;
    view_.set_caption(Control::Label11, std::to_string(minutes));
    view_.set_caption(Control::Label13, std::to_string(seconds));
}

void QuizSession::hide_hint_labels()
{
    for (const HintLabel& hint_label : profile_.hint_labels)
        view_.set_visible(hint_label.label, false);
}

void QuizSession::show_current_question()
{
    const QuestionEntry* entry = current_entry();
    if (entry == nullptr)
        return;
    view_.set_caption(Control::Label1, entry->prompt);
    if (entry->hint == HintKind::none)
        return;
    if (const HintLabel* hint_label = hint_label_for(entry->hint))
        view_.set_visible(hint_label->label, true);
}

void QuizSession::build_question_order()
{
    const int count = profile_.question_count;
    for (int slot = 0; slot < count; ++slot) {
        int drawn = 0;
        bool taken = true;
        while (taken) {
            const double r = random_->next_unit();
            drawn = static_cast<int>(r * count) + 1;
            // A source that strays outside [0, 1) must not put an id outside 1..N.
            if (drawn < 1 || drawn > count)
                continue;
            taken = false;
            for (std::uint8_t id : question_order_)
                if (id == drawn)
                    taken = true;
        }
        question_order_[static_cast<std::size_t>(slot)] = static_cast<std::uint8_t>(drawn);
    }
}

void QuizSession::show_results()
{
    view_.set_timer_enabled(false);
    view_.set_visible(Control::Text1, false);
    view_.set_visible(Control::Command2, false);
    view_.set_visible(Control::Command4, false);
    view_.set_caption(Control::Label2, "");
    view_.set_caption(Control::Label7, "");
    view_.move_to(Control::Label1, grade_label_position.left, grade_label_position.top);
    if (profile_.results_hint_position) {
        for (const HintLabel& hint_label : profile_.hint_labels)
            view_.move_to(hint_label.label, profile_.results_hint_position->left,
                          profile_.results_hint_position->top);
    }
    view_.set_caption(Control::Label1, grade_text(question_number_, error_count_));
}

void QuizSession::end_program()
{
    program_ended_ = true;
    view_.end_program();
}

const QuestionEntry* QuizSession::current_entry() const
{
    if (question_number_ < 1 || question_number_ > profile_.question_count)
        return nullptr;
    return profile_.bank->find_entry(question_order_[static_cast<std::size_t>(question_number_ - 1)]);
}

const HintLabel* QuizSession::hint_label_for(HintKind hint) const
{
    for (const HintLabel& hint_label : profile_.hint_labels)
        if (hint_label.hint == hint)
            return &hint_label;
    return nullptr;
}
