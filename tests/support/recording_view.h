#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "quiz_view.h"
#include "random_source.h"
#include "twip_point.h"

// A QuizView that logs every call in order, as one line each
// ("set_caption Label2 Правильно"), and keeps what the screen would show.
class RecordingView : public QuizView {
public:
    void set_caption(Control control, const std::string& text) override;
    void set_visible(Control control, bool visible) override;
    void move_to(Control control, int left, int top) override;
    std::string answer_text() override;
    void set_answer_text(const std::string& text) override;
    void set_timer_enabled(bool enabled) override;
    void show_message(const std::string& text, const std::string& title) override;
    void end_program() override;

    // What the pupil types; the session reads it through answer_text.
    std::string typed;

    std::vector<std::string> calls;
    std::map<Control, std::string> captions;
    std::map<Control, bool> visible;  // absent: as the layout set it
    std::map<Control, TwipPoint> places;
    bool timer_enabled = true;
    bool ended = false;
    int calls_after_end = 0;
    // Runs while a message box is open, before it is closed: the window's timer
    // keeps ticking then, which a test can replay here.
    std::function<void()> while_message_open;

    // The log since the last call of this, and a fresh log from here on.
    std::vector<std::string> take_calls() { return std::exchange(calls, {}); }
    bool is_visible(Control control) const;

private:
    void log(std::string line);
};

// Hands the session a fixed sequence of r values, repeated if it runs out.
class SequenceRandom : public RandomSource {
public:
    explicit SequenceRandom(std::vector<double> values) : values_(std::move(values)) {}
    void seed_from_clock() override { ++seeds; }
    double next_unit() override;

    int seeds = 0;
    int draws = 0;

private:
    std::vector<double> values_;
};

// r values that make the order 1, 2, ..., n.
std::vector<double> identity_order(int n);
// r values that make the given order of ids.
std::vector<double> order_of(const std::vector<int>& ids, int n);
