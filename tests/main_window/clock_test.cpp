// Timer1 and the clock labels. The test makes the timer tick itself, so that
// no second has to pass.
#include <QLabel>
#include <QTimer>

#include <gtest/gtest.h>

#include "event_loop.h"
#include "message_box_answerer.h"
#include "profiles.h"
#include "pupil.h"

namespace {

void tick(Form1& window, int times)
{
    for (int i = 0; i < times; ++i)
        ASSERT_TRUE(QMetaObject::invokeMethod(&window.timer1(), "timeout", Qt::DirectConnection));
}

std::map<std::string, QString> label_texts(const Form1& window)
{
    std::map<std::string, QString> texts;
    for (QLabel* label : window.findChildren<QLabel*>())
        texts[label->objectName().toStdString()] = label->text();
    return texts;
}

TEST(MainWindowClock, TimerTicksEverySecondFromTheWindowsCreation)
{
    Form1 window(radix_quiz_1_profile());
    const QTimer& timer = window.timer1();
    EXPECT_TRUE(timer.isActive());
    EXPECT_FALSE(timer.isSingleShot());
    EXPECT_EQ(timer.interval(), 1000);
    Pupil pupil(window);
    EXPECT_EQ(pupil.caption(Control::Label11), "") << "blank until the first tick";
    EXPECT_EQ(pupil.caption(Control::Label13), "");
}

// How ticks read as minutes and seconds is the session's (the engine's clock
// tests); the window's part is that each timeout is one tick and that the
// session's captions reach the two clock labels and no other.
TEST(MainWindowClock, EachTimeoutIsOneTickShownInTheClockLabels)
{
    Form1 window(radix_quiz_3_profile());
    const auto before = label_texts(window);
    tick(window, 65);
    Pupil pupil(window);
    EXPECT_EQ(pupil.caption(Control::Label11), "1");
    EXPECT_EQ(pupil.caption(Control::Label13), "5");
    auto after = label_texts(window);
    after["Label11"] = before.at("Label11");
    after["Label13"] = before.at("Label13");
    EXPECT_EQ(after, before) << "a tick changes no other label";
}

TEST(MainWindowClock, KeepsCountingWhileAMessageBoxIsOpen)
{
    auto window = open_main_window(radix_quiz_2_profile());
    Pupil pupil(*window);
    MessageBoxAnswerer answers;
    QString seconds_while_open;
    answers.while_open = [&] {
        tick(*window, 2);
        seconds_while_open = pupil.caption(Control::Label13);
    };
    const int code = run_in_event_loop([&] { pupil.click(Control::Command2); }, [] { return false; });
    EXPECT_EQ(code, scenario_left_program_running);
    ASSERT_EQ(answers.seen().size(), 1u);
    EXPECT_EQ(seconds_while_open, "2");
}

}  // namespace
