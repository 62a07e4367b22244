#include "spoken_news.h"

#include <utility>

namespace {

const std::string what_exit_does_now = "Ещё одно нажатие кнопки «Выход» закроет программу.";

}  // namespace

void SpokenNews::caption_set(Control control, const std::string& text)
{
    switch (control) {
    case Control::Label6: question_number_ = text; break;
    case Control::Label2: verdict_ = text; break;
    // The count comes last in a check, after the verdict; a start clears the verdict first.
    case Control::Label4:
        if (!verdict_.empty())
            news_ = verdict_ + ". Ошибок: " + text + ".";
        break;
    // The question while the answer box is out, the grade once the results have taken it away.
    case Control::Label1:
        if (text.empty())
            break;
        if (answer_box_shown_)
            news_ = "Вопрос " + question_number_ + ". " + text + ".";
        else
            news_ = text + ". " + what_exit_does_now;
        break;
    default: break;
    }
}

void SpokenNews::visibility_set(Control control, bool visible)
{
    if (control == Control::Text1)
        answer_box_shown_ = visible;
}

std::optional<std::string> SpokenNews::take() { return std::exchange(news_, std::nullopt); }
