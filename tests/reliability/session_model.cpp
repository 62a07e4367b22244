/*
 * Works out what each pupil action should do to the phase, the counters and the screen, as the
 * yardstick the session is compared with. Each operation first looks at the phase, changes the
 * public fields and maps, and returns the message or program end to expect. start() stores the
 * drawn order, and both it and next() leave the display to show_question(), which finds its entry
 * through that order. check() turns asking into answered; finish() then leads to the results or
 * the end.
 */
#include "session_model.h"

namespace {

// The trailing spaces matter, since the driver compares whole message texts for equality.
const std::string press_start = "Нажмите кнопку НАЧАТЬ ТЕСТ    ";
const std::string press_check = "Нажмите кнопку ПРОВЕРИТЬ    ";
const std::string enter_answer = "Введите ответ    ";

}  // namespace

SessionModel::SessionModel(const TrainerProfile& profile) : profile_(profile) {}

const char* SessionModel::phase_name(Phase phase)
{
    switch (phase) {
    case Phase::idle: return "idle";
    case Phase::asking: return "asking";
    case Phase::answered: return "answered";
    case Phase::results_shown: return "results_shown";
    case Phase::ended: return "ended";
    }
    return "?";
}

std::string SessionModel::grade(int asked, int errors)
{
    // The percentage of right answers in floating point; the bounds belong to the higher grade.
    const double percent = static_cast<double>(asked - errors) / asked * 100.0;
    // With 60 asked, 15 errors give exactly 75 and a "4"; 16 give about 73.3 and a "3".
    const char* mark = percent >= 90.0 ? "5" : percent >= 75.0 ? "4" : percent >= 55.0 ? "3" : "2";
    return std::string("Ваша оценка: ") + mark;
}

const QuestionEntry* SessionModel::entry_on_screen() const
{
    if (question < 1)
        return nullptr;
    // Questions and ids both count from 1. With order 7, 2, 5, question 3 has id 5 and reads
    // entries()[4], so the bank must hold its entries in id order.
    const int id = order_.at(static_cast<std::size_t>(question - 1));
    return &profile_.bank->entries().at(static_cast<std::size_t>(id - 1));
}

// Question `number` comes on screen from Next (or Start): its number, no
// verdict, an empty answer box, its prompt and only its own hint.
void SessionModel::show_question(int number)
{
    // Set before the lookup below, because entry_on_screen() goes by this number.
    question = number;
    visible[Control::Command1] = false;
    visible[Control::Command4] = true;
    captions[Control::Label2] = "";
    captions[Control::Label6] = std::to_string(number);
    for (const HintLabel& hint_label : profile_.hint_labels)
        visible[hint_label.label] = false;
    // Command4 stays marked visible here and only changes place, so next() still has to deal with
    // a press on it.
    if (number == profile_.question_count) {
        places[Control::Command4] = {14000, 10000};
        places[Control::Command2] = profile_.last_question_check_position;
    }
    text1.clear();
    const QuestionEntry& entry = *entry_on_screen();
    captions[Control::Label1] = entry.prompt;
    for (const HintLabel& hint_label : profile_.hint_labels)
        if (hint_label.hint == entry.hint)
            visible[hint_label.label] = true;
    phase = Phase::asking;
}

SessionModel::Outcome SessionModel::start(const std::vector<std::uint8_t>& order)
{
    // Only the idle window shows the start button.
    if (phase != Phase::idle)
        return {};
    // Stored first, as show_question() reads slot 1 from it. No operation returns to idle, so the
    // order stays fixed afterwards.
    order_ = order;
    show_question(1);
    return {};
}

SessionModel::Outcome SessionModel::next()
{
    switch (phase) {
    case Phase::idle:
        return {press_start};
    case Phase::asking:
    case Phase::answered:
        // At the last question the Next button is out of view: a press that still
        // arrives is ignored.
        if (question == profile_.question_count)
            return {};
        visible[Control::Command1] = false;
        visible[Control::Command4] = true;
        captions[Control::Label2] = "";
        if (phase == Phase::asking)
            return {press_check};
        show_question(question + 1);
        return {};
    case Phase::results_shown:  // Next is hidden
    case Phase::ended:
        return {};
    }
    return {};
}

SessionModel::Outcome SessionModel::check(const std::string& typed)
{
    switch (phase) {
    case Phase::idle:
        return {press_start};
    case Phase::asking: {
        if (typed.empty())
            return {enter_answer};
        const bool right = typed == entry_on_screen()->answer;
        if (!right)
            ++errors;
        captions[Control::Label2] = right ? "Правильно" : "Ошибка";
        // Written after a right answer too, so a faultless first check shows "0".
        captions[Control::Label4] = std::to_string(errors);
        phase = Phase::answered;
        return {};
    }
    case Phase::answered:
        // Judged already: only an empty box is still reported.
        if (typed.empty())
            return {enter_answer};
        return {};
    case Phase::results_shown:  // Check is hidden
    case Phase::ended:
        return {};
    }
    return {};
}

SessionModel::Outcome SessionModel::finish()
{
    switch (phase) {
    case Phase::asking:
        return {press_check};
    case Phase::idle:
        phase = Phase::ended;
        return {std::nullopt, true};
    case Phase::answered:
        // In this phase every question up to the current one has been checked. Leaving after 4
        // ends without a grade; from 5 on the grade appears, so grade() never divides by zero.
        if (question < 5) {
            phase = Phase::ended;
            return {std::nullopt, true};
        }
        exit_presses = 1;
        timer_enabled = false;
        visible[Control::Text1] = false;
        visible[Control::Command2] = false;
        visible[Control::Command4] = false;
        captions[Control::Label2] = "";
        captions[Control::Label7] = "";
        places[Control::Label1] = {300, 2200};
        // A profile with hint labels must supply this position; without labels it is not read.
        for (const HintLabel& hint_label : profile_.hint_labels)
            places[hint_label.label] = *profile_.results_hint_position;
        captions[Control::Label1] = grade(question, errors);
        phase = Phase::results_shown;
        return {};
    case Phase::results_shown:
        exit_presses = 2;
        phase = Phase::ended;
        return {std::nullopt, true};
    case Phase::ended:
        return {};
    }
    return {};
}

void SessionModel::tick()
{
    // An early end leaves timer_enabled true, so the phase needs its own test.
    if (phase == Phase::ended || !timer_enabled)
        return;
    ++ticks;
    // Minutes are not wrapped into hours and seconds are not padded: 125 ticks show "2" and "5".
    captions[Control::Label11] = std::to_string(ticks / 60);
    captions[Control::Label13] = std::to_string(ticks % 60);
}
