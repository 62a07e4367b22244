#pragma once

#include <string>

#include "control.h"

// What the session needs of the main window. Texts are UTF-8; places are
// twips within the window's client area.
class QuizView {
public:
    virtual ~QuizView() = default;

    virtual void set_caption(Control control, const std::string& text) = 0;
    virtual void set_visible(Control control, bool visible) = 0;
    virtual void move_to(Control control, int left, int top) = 0;
    virtual std::string answer_text() = 0;
    virtual void set_answer_text(const std::string& text) = 0;
    virtual void set_timer_enabled(bool enabled) = 0;
    // Modal; returns when the pupil has closed the box.
    virtual void show_message(const std::string& text, const std::string& title) = 0;
    // Closes every window of the program and ends the process.
    virtual void end_program() = 0;
};
