#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>

#include "control.h"
#include "form1.h"

class QMessageBox;

// Readable values in the tests' failure messages.
void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QPoint& point, std::ostream* out);
void PrintTo(const QRect& rect, std::ostream* out);

// The control of this name ("Label8", "Text1"); fails the test for an unknown one.
Control control_named(const std::string& name);

// What a message box showed before it was answered.
struct SeenMessage {
    QString text;
    QString title;
    bool information_icon;
    int button_count;
    bool modal;
    bool over_main_window;  // its parent is the trainer's main window
};

// Answers every message box that opens while it lives, as a pupil would:
// a click on its OK button, or Enter on the button that has the focus.
class MessageBoxAnswerer : public QObject {
public:
    enum class By { mouse, keyboard };
    explicit MessageBoxAnswerer(const QWidget& main_window, By by = By::mouse);
    ~MessageBoxAnswerer() override;

    const std::vector<SeenMessage>& seen() const { return seen_; }
    // Set to inspect the window while a box is open, before it is answered.
    std::function<void()> while_open;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void answer_when_ready(QMessageBox* box, int turns_waited);
    void answer(QMessageBox& box);

    const QWidget& main_window_;
    By by_;
    std::vector<SeenMessage> seen_;
};

// Drives a main window through its native window, as the pupil's mouse and
// keyboard do: a click lands on whatever is drawn at that place, a key goes to
// whatever has the focus.
class Pupil {
public:
    explicit Pupil(Form1& window) : window_(window) {}

    // Clicks the control where it can be seen: the centre of its box, or else the
    // first place that no other control covers; fails the test if there is none.
    void click(Control control);
    // Clicks into the answer box and types the text.
    void type_answer(const std::string& text);
    void press(Qt::Key key);
    void type_keys(const std::string& text);
    // Presses Tab until the control has the focus; fails after a full round.
    void tab_to(Control control);
    QString caption(Control control) const;
    QString answer_text() const;
    Control focused() const;

private:
    Form1& window_;
};

// Runs a scenario inside the application's event loop, as a trainer runs.
// Returns the loop's exit code when the program ended during the scenario,
// scenario_left_program_running if it had not, and watchdog_fired if the loop
// hung (a message box nobody answered).
constexpr int scenario_left_program_running = 77;
constexpr int watchdog_fired = 99;
int run_in_event_loop(const std::function<void()>& scenario, const std::function<bool()>& program_ended);

// A main window of the program, shown and active, as at start-up.
std::unique_ptr<Form1> open_main_window(const TrainerProfile& profile);

// Labels and buttons of the window at start; for messages.
std::string describe(Control control);
