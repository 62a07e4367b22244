/*
 * Runs a test from start to results through Pupil's clicks and keys. Each question is recognised
 * by the prompt on Label1, not by the session's order, so the run follows what is really
 * displayed. The hooks in `steps` are called around each answer, and the outcome is read from the
 * labels after Exit.
 */
#include "whole_test.h"

#include <QLabel>

#include <gtest/gtest.h>

#include "pupil.h"

const QuestionEntry* entry_on_screen(const Form1& window, const TrainerProfile& profile)
{
    const QString prompt = qobject_cast<QLabel*>(window.control_widget(Control::Label1))->text();
    // If two entries share a prompt, the first in the bank is returned.
    for (const QuestionEntry& entry : profile.bank->entries())
        if (QString::fromStdString(entry.prompt) == prompt)
            return &entry;
    return nullptr;
}

WholeTestOutcome take_whole_test(Form1& window, const TrainerProfile& profile, const WholeTestSteps& steps)
{
    Pupil pupil(window);
    if (!window.session().test_started())
        pupil.click(Control::Command1);
    for (int number = 1; number <= profile.question_count; ++number) {
        SCOPED_TRACE("question " + std::to_string(number));
        const QuestionEntry* entry = entry_on_screen(window, profile);
        if (entry == nullptr) {
            ADD_FAILURE() << "Label1 shows no prompt of the bank: " << pupil.caption(Control::Label1).toStdString();
            // Leaves only the loop: Exit is still clicked and the captions are returned.
            break;
        }
        if (steps.before_answer)
            steps.before_answer(number, *entry);
        pupil.type_answer(steps.answer ? steps.answer(number, *entry) : entry->answer);
        pupil.click(Control::Command2);
        if (steps.after_check)
            steps.after_check(number, *entry);
        // With 3 questions Next is clicked twice; the last one goes straight to Exit.
        if (number < profile.question_count)
            pupil.click(Control::Command4);
    }
    pupil.click(Control::Command3);
    return {pupil.caption(Control::Label1), pupil.caption(Control::Label6), pupil.caption(Control::Label4)};
}
