#pragma once

#include <optional>
#include <string>

#include "control.h"

// What a pupil who only listens must hear after a press: the question when
// one appears, the verdict with the error count after a check, the grade
// after the results. It reads what the session writes on the window, so the
// session need not know that anyone listens; toolkit-free.
class SpokenNews {
public:
    void caption_set(Control control, const std::string& text);
    void visibility_set(Control control, bool visible);
    // The news of the changes since the last call, if they bring any.
    std::optional<std::string> take();

private:
    std::string question_number_;
    std::string verdict_;
    bool answer_box_shown_ = true;
    std::optional<std::string> news_;
};
