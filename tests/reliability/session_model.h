#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "control.h"
#include "trainer_profile.h"

// The session's behaviour as a state machine of its own (idle, asking,
// answered, results shown), kept apart from the session's code so that each
// checks the other: for each operation the message it shows, the counters it
// changes, whether the program ends, and what the screen then holds. Screen maps hold only what has been set
// so far; a control that is absent still shows what the layout gave it.
class SessionModel {
public:
    enum class Phase { idle, asking, answered, results_shown, ended };

    struct Outcome {
        std::optional<std::string> message;  // text of the "Внимание!" box, if one opens
        bool ends = false;
    };

    explicit SessionModel(const TrainerProfile& profile);

    // order: the order the session drew, which the model cannot foresee.
    Outcome start(const std::vector<std::uint8_t>& order);
    Outcome check(const std::string& typed);
    Outcome next();
    Outcome finish();
    void tick();
    void type(const std::string& text) { text1 = text; }

    // The entry of the question on screen; nullptr before Start.
    const QuestionEntry* entry_on_screen() const;

    Phase phase = Phase::idle;
    int question = 0;  // the number on screen, 0 before Start
    int errors = 0;
    int exit_presses = 0;  // presses of Exit that did not end the program at once
    int ticks = 0;

    std::map<Control, std::string> captions;
    std::map<Control, bool> visible;
    std::map<Control, TwipPoint> places;
    std::string text1;
    bool timer_enabled = true;

    static const char* phase_name(Phase phase);
    // The grade text for a number of questions asked and of errors.
    static std::string grade(int asked, int errors);

private:
    void show_question(int number);

    const TrainerProfile& profile_;
    std::vector<std::uint8_t> order_;
};
