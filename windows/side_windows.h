#pragma once

#include <QPointer>

#include "form2.h"
#include "form3.h"
#include "trainer_profile.h"

// The rules window and the scratchpad of one program: created on the first
// press of their buttons, brought to the front by further presses.
class SideWindows {
public:
    explicit SideWindows(const TrainerProfile& profile);
    ~SideWindows();
    SideWindows(const SideWindows&) = delete;
    SideWindows& operator=(const SideWindows&) = delete;

    void show_rules();
    void show_scratchpad();
    // Closes whatever is open, asking nothing.
    void close_all();

    // The open windows, or nullptr.
    QWidget* rules_window() const;
    QWidget* scratchpad_window() const;

private:
    const TrainerProfile& profile_;
    // Each window deletes itself when closed; the guards then read null.
    QPointer<Form2> rules_;
    QPointer<Form3> scratchpad_;
};
