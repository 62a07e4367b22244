#pragma once

#include <memory>
#include <optional>
#include <string>

#include <QPoint>
#include <QRect>
#include <QString>

#include "control.h"
#include "form1.h"
#include "qt_printers.h"  // the captions and places it reads, readable in failure messages
#include "trainer_profile.h"

// Where a pupil sees the control within the window: the centre of its box,
// or else the first place that no other control covers; nullopt if there is none.
std::optional<QPoint> visible_place(const Form1& window, Control control);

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

// A main window of the program, shown and active, as at start-up.
std::unique_ptr<Form1> open_main_window(const TrainerProfile& profile);

// Labels and buttons of the window at start; for messages.
std::string describe(Control control);
