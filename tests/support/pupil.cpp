/*
 * Plays the pupil at a Form1 window: finds where a control shows, sends mouse and key events
 * there, and reads captions and focus back. Clicks and single keys enter through the native
 * window, so Qt itself decides which widget gets them. That needs a window already shown and
 * active, which open_main_window provides.
 */
#include "pupil.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

std::string describe(Control control) { return control_name(control); }

std::optional<QPoint> visible_place(const Form1& window, Control control)
{
    QWidget* widget = window.control_widget(control);
    if (widget == nullptr)
        return std::nullopt;
    const QRect box = widget->geometry() & window.rect();
    QPoint place = box.center();
    // Both loops stop as soon as childAt finds the widget, so a free centre skips the scan. A box
    // at (10, 10) of 100 x 20 is tried at (59, 19), then at (10, 10), (14, 10) and on, row by row.
    // A gap slimmer than the 4 by 2 step can be missed.
    for (int y = box.top(); window.childAt(place) != widget && y <= box.bottom(); y += 2)
        for (int x = box.left(); window.childAt(place) != widget && x <= box.right(); x += 4)
            place = {x, y};
    if (window.childAt(place) != widget)
        return std::nullopt;
    return place;
}

void Pupil::click(Control control)
{
    const std::optional<QPoint> place = visible_place(window_, control);
    // A failed ASSERT leaves only this method; the caller runs on.
    ASSERT_TRUE(place.has_value()) << describe(control) << " cannot be seen to be clicked";
    QTest::mouseClick(window_.windowHandle(), Qt::LeftButton, Qt::NoModifier, *place);
}

void Pupil::type_answer(const std::string& text)
{
    click(Control::Text1);
    type_keys(text);
}

void Pupil::press(Qt::Key key) { QTest::keyClick(window_.windowHandle(), key); }

void Pupil::type_keys(const std::string& text)
{
    QWidget* focused = window_.focusWidget();
    ASSERT_NE(focused, nullptr);
    // Sent straight to the focused widget, unlike press(), which lets the window route the key.
    QTest::keyClicks(focused, QString::fromStdString(text));
}

void Pupil::tab_to(Control control)
{
    QWidget* target = window_.control_widget(control);
    ASSERT_NE(target, nullptr);
    // Presses nothing if the control already has the focus, and gives up after 8.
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
    // Timer1 stands for both no focus and a name that control_named does not know.
    return focused ? control_named(focused->objectName().toStdString()).value_or(Control::Timer1) : Control::Timer1;
}

std::unique_ptr<Form1> open_main_window(const TrainerProfile& profile)
{
    auto window = std::make_unique<Form1>(profile);
    window->show();
    // Activated through the platform, as the window system would on a click.
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get())) << "the main window did not become active";
    QCoreApplication::processEvents();
    return window;
}
