/*
 * Gives the window tests their hands and eyes: it clicks and types into the trainer's window,
 * reads its captions back and answers its message boxes. Pupil looks widgets up through the
 * window's control_widget and sends real mouse and key events. MessageBoxAnswerer listens on the
 * whole application, so a box is answered from its own event loop while the scenario that opened
 * it is still waiting. run_in_event_loop runs the scenario from a timer inside exec, and its exit
 * code tells how the run ended.
 */
#include "pupil.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

Control control_named(const std::string& name)
{
    // Walks the enum values from 0 up to Timer1, so a control added after Timer1 would not be
    // found by name.
    for (int i = 0; i <= static_cast<int>(Control::Timer1); ++i) {
        const auto control = static_cast<Control>(i);
        if (name == control_name(control))
            return control;
    }
    ADD_FAILURE() << "no control named " << name;
    return Control::Timer1;
}

std::string describe(Control control) { return control_name(control); }

// gtest finds these overloads by argument-dependent lookup, so they must stay in the namespace of
// the Qt types.
void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

void PrintTo(const QPoint& point, std::ostream* out) { *out << '(' << point.x() << ", " << point.y() << ')'; }

void PrintTo(const QRect& rect, std::ostream* out)
{
    *out << '(' << rect.x() << ", " << rect.y() << ") " << rect.width() << 'x' << rect.height();
}

MessageBoxAnswerer::MessageBoxAnswerer(const QWidget& main_window, By by) : main_window_(main_window), by_(by)
{
    // Installed on the application, so the filter sees Show events of boxes the test has no
    // pointer to.
    qApp->installEventFilter(this);
}

MessageBoxAnswerer::~MessageBoxAnswerer() { qApp->removeEventFilter(this); }

bool MessageBoxAnswerer::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show) {
        if (auto* box = qobject_cast<QMessageBox*>(watched)) {
            // Answered from the box's own event loop, once it runs.
            answer_when_ready(box, 0);
        }
    }
    return QObject::eventFilter(watched, event);
}

void MessageBoxAnswerer::answer_when_ready(QMessageBox* box, int turns_waited)
{
    // From the box's own event loop; a pupil at the keyboard waits until the box
    // has the focus, which the window system gives it a few event-loop turns later.
    QPointer<QMessageBox> guard(box);
    // The zero timer lets the Show event finish first. A box deleted or hidden in the meantime is
    // skipped, and with this as context the call is dropped if the answerer is gone.
    QTimer::singleShot(0, this, [this, guard, turns_waited] {
        if (!guard || !guard->isVisible())
            return;
        // After 1000 turns without focus the box is answered anyway, and the focus check in answer
        // then reports the failure.
        if (by_ == By::keyboard && !guard->focusWidget() && turns_waited < 1000)
            answer_when_ready(guard, turns_waited + 1);
        else
            answer(*guard);
    });
}

void MessageBoxAnswerer::answer(QMessageBox& box)
{
    // Recorded before the click, because the box may no longer show these values afterwards, and
    // before while_open, so the hook already finds this box in seen().
    seen_.push_back({box.text(), box.windowTitle(), box.icon() == QMessageBox::Information,
                     static_cast<int>(box.buttons().size()), box.isModal(), box.parentWidget() == &main_window_});
    if (while_open)
        while_open();
    QAbstractButton* ok = box.button(QMessageBox::Ok);
    if (!ok) {
        ADD_FAILURE() << "message box without an OK button: " << box.text().toStdString();
        // Closed even on failure, so the loop waiting on the box can end.
        box.close();
        return;
    }
    if (by_ == By::mouse) {
        QTest::mouseClick(ok, Qt::LeftButton);
    } else {
        QWidget* focused = box.focusWidget();
        EXPECT_EQ(focused, ok) << "the OK button should have the focus";
        QTest::keyClick(focused ? focused : &box, Qt::Key_Return);
    }
    if (box.isVisible()) {
        ADD_FAILURE() << "the message box stayed open after OK";
        box.close();
    }
}

void Pupil::click(Control control)
{
    QWidget* widget = window_.control_widget(control);
    ASSERT_NE(widget, nullptr) << describe(control);
    // Clipped to the window, so a control partly outside it is clicked on its visible part.
    const QRect box = widget->geometry() & window_.rect();
    QPoint place = box.center();
    // Both loops stop as soon as childAt finds the widget. For a box at (10, 10) of 40x20 the
    // centre (29, 19) is tried first, then (10, 10), (14, 10) and so on to (46, 10), then the row
    // at y = 12.
    for (int y = box.top(); window_.childAt(place) != widget && y <= box.bottom(); y += 2)
        for (int x = box.left(); window_.childAt(place) != widget && x <= box.right(); x += 4)
            place = {x, y};
    ASSERT_EQ(window_.childAt(place), widget) << describe(control) << " cannot be seen to be clicked";
    QTest::mouseClick(window_.windowHandle(), Qt::LeftButton, Qt::NoModifier, place);
}

void Pupil::type_answer(const std::string& text)
{
    // The box is not cleared, so the keys add to any text already in it.
    click(Control::Text1);
    type_keys(text);
}

void Pupil::press(Qt::Key key) { QTest::keyClick(window_.windowHandle(), key); }

void Pupil::type_keys(const std::string& text)
{
    QWidget* focused = window_.focusWidget();
    ASSERT_NE(focused, nullptr);
    QTest::keyClicks(focused, QString::fromStdString(text));
}

void Pupil::tab_to(Control control)
{
    QWidget* target = window_.control_widget(control);
    ASSERT_NE(target, nullptr);
    // No key is sent if the target already has the focus.
    for (int presses = 0; presses < 8 && window_.focusWidget() != target; ++presses)
        press(Qt::Key_Tab);
    ASSERT_EQ(window_.focusWidget(), target) << "Tab never reached " << describe(control);
}

QString Pupil::caption(Control control) const
{
    auto* label = qobject_cast<QLabel*>(window_.control_widget(control));
    EXPECT_NE(label, nullptr) << describe(control);
    return label ? label->text() : QString();
}

QString Pupil::answer_text() const
{
    auto* text_box = qobject_cast<QLineEdit*>(window_.control_widget(Control::Text1));
    return text_box ? text_box->text() : QString();
}

Control Pupil::focused() const
{
    QWidget* focused = window_.focusWidget();
    // Timer1 stands for no focus at all.
    return focused ? control_named(focused->objectName().toStdString()) : Control::Timer1;
}

int run_in_event_loop(const std::function<void()>& scenario, const std::function<bool()>& program_ended)
{
    QTimer start;
    start.setSingleShot(true);
    QObject::connect(&start, &QTimer::timeout, [&] {
        scenario();
        // Exit is called just when the program has not ended by itself, so its own exit code
        // reaches the caller.
        if (!program_ended())
            QCoreApplication::exit(scenario_left_program_running);
    });
    // Only a guard against a hang; a scenario that passes ends long before.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(watchdog_fired); });
    // Sixty seconds. Timers also fire in the nested loop of an open message box, so the guard
    // works there too.
    watchdog.start(60'000);
    start.start(0);
    return QApplication::exec();
}

std::unique_ptr<Form1> open_main_window(const TrainerProfile& profile)
{
    auto window = std::make_unique<Form1>(profile);
    window->show();
    QApplication::setActiveWindow(window.get());
    // Delivers the pending show and activation events before a test looks at the window.
    QCoreApplication::processEvents();
    return window;
}
