#pragma once

#include <functional>
#include <string>

#include <QString>

#include "form1.h"
#include "question_bank.h"
#include "trainer_profile.h"

// What the main window shows once a whole test has ended in its results.
struct WholeTestOutcome {
    QString grade;   // Label1
    QString asked;   // Label6
    QString errors;  // Label4
    friend bool operator==(const WholeTestOutcome&, const WholeTestOutcome&) = default;
};

// How the pupil takes the test; each part may be left out. `number` is the
// place of the question in the test, 1 for the first asked.
struct WholeTestSteps {
    // The text typed as the answer; the right one unless this says otherwise.
    std::function<std::string(int number, const QuestionEntry& entry)> answer;
    // With the question on screen, before the answer is typed.
    std::function<void(int number, const QuestionEntry& entry)> before_answer;
    // After Check, before Next.
    std::function<void(int number, const QuestionEntry& entry)> after_check;
};

// The entry of the bank whose prompt Label1 shows, or nullptr.
const QuestionEntry* entry_on_screen(const Form1& window, const TrainerProfile& profile);

// Takes a whole test on the window as the pupil does, by clicks where the
// controls can be seen and keys: Start unless a test is running, then for
// every question the answer typed into Text1, Check and Next; after the last
// question Exit, once. Fails the test where Label1 shows no prompt of the bank.
WholeTestOutcome take_whole_test(Form1& window, const TrainerProfile& profile, const WholeTestSteps& steps = {});
