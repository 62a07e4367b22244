/*
 * Stands in for the screen and for chance, so that a session can be tested without a window. Each
 * view call is logged first and then updates the stored state, and the random source replays given
 * values. The two order functions compute such values from the question order wanted.
 */
#include "recording_view.h"

void RecordingView::log(std::string line)
{
    // end_program logs before it sets `ended`, so the first ending is not counted here, but a
    // second one is.
    if (ended)
        ++calls_after_end;
    calls.push_back(std::move(line));
}

void RecordingView::set_caption(Control control, const std::string& text)
{
    log(std::string("set_caption ") + control_name(control) + " " + text);
    captions[control] = text;
}

void RecordingView::set_visible(Control control, bool flag)
{
    log(std::string("set_visible ") + control_name(control) + (flag ? " 1" : " 0"));
    visible[control] = flag;
}

void RecordingView::move_to(Control control, int left, int top)
{
    log(std::string("move_to ") + control_name(control) + " " + std::to_string(left) + " " + std::to_string(top));
    places[control] = {left, top};
}

std::string RecordingView::answer_text()
{
    log("answer_text");
    return typed;
}

void RecordingView::set_answer_text(const std::string& text)
{
    log("set_answer_text " + text);
    typed = text;
}

void RecordingView::set_timer_enabled(bool enabled)
{
    log(std::string("set_timer_enabled ") + (enabled ? "1" : "0"));
    timer_enabled = enabled;
}

void RecordingView::show_message(const std::string& text, const std::string& title)
{
    log("show_message " + text + "|" + title);
    // Runs after the log line, so calls made meanwhile follow show_message in the log.
    if (while_message_open)
        while_message_open();
}

void RecordingView::end_program()
{
    log("end_program");
    ended = true;
}

bool RecordingView::is_visible(Control control) const
{
    auto found = visible.find(control);
    // A control never set counts as not visible here.
    return found != visible.end() && found->second;
}

double SequenceRandom::next_unit()
{
    // Wraps round by the remainder, so values_ must not be empty.
    const double r = values_[static_cast<std::size_t>(draws) % values_.size()];
    ++draws;
    return r;
}

std::vector<double> order_of(const std::vector<int>& ids, int n)
{
    std::vector<double> values;
    // The half aims at the middle of the id's interval, away from rounding at its edges: id 3 of 5
    // gives 0.5, and floor(2.5) + 1 is 3.
    for (int id : ids)
        values.push_back((id - 0.5) / n);  // floor(r * n) + 1 == id
    return values;
}

std::vector<double> identity_order(int n)
{
    std::vector<int> ids;
    for (int id = 1; id <= n; ++id)
        ids.push_back(id);
    return order_of(ids, n);
}
