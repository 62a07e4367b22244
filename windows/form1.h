#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include <QWidget>

#include "control.h"
#include "quiz_session.h"
#include "quiz_view.h"
#include "random_source.h"
#include "side_windows.h"
#include "spoken_news.h"
#include "trainer_profile.h"
#include "window_layout.h"

class NewsLabel;
class QLineEdit;
class QTimer;

// Form1, the main window of a trainer, where the pupil answers the questions:
// the controls of the program's layout (engine/control.h says what each is),
// the one QuizSession of the run, and the QuizView through which that session
// changes the screen. Clicks and timer ticks go straight to the session.
class Form1 final : public QWidget, public QuizView {
    Q_OBJECT

public:
    // Asked after each press that brings news; tests put a reader of their own in.
    using ScreenReaderCheck = std::function<bool()>;

    explicit Form1(const TrainerProfile& profile,
                   std::unique_ptr<RandomSource> random = make_clock_seeded_random(),
                   ScreenReaderCheck screen_reader_running = default_screen_reader_check());
    ~Form1() override;

    const QuizSession& session() const { return *session_; }
    // The widget of a control of the layout; nullptr for Timer1 and for
    // controls the program has not got.
    QWidget* control_widget(Control control) const;
    QTimer& timer1() const { return *timer1_; }
    SideWindows& side_windows() { return side_windows_; }
    // Where the news goes while a screen reader runs; nullptr until there was some.
    NewsLabel* news_label() const { return news_label_; }

    void set_caption(Control control, const std::string& text) override;
    void set_visible(Control control, bool visible) override;
    void move_to(Control control, int left, int top) override;
    std::string answer_text() override;
    void set_answer_text(const std::string& text) override;
    void set_timer_enabled(bool enabled) override;
    void show_message(const std::string& text, const std::string& title) override;
    void end_program() override;

private:
    QWidget* make_control(const ControlSpec& wanted);
    void connect_buttons();
    void tell_news();
    static ScreenReaderCheck default_screen_reader_check();

    const TrainerProfile& profile_;
    std::map<Control, QWidget*> controls_;
    QLineEdit* answer_box_ = nullptr;
    QTimer* timer1_ = nullptr;
    SideWindows side_windows_;
    std::unique_ptr<QuizSession> session_;
    SpokenNews news_;
    ScreenReaderCheck screen_reader_running_;
    NewsLabel* news_label_ = nullptr;
};
