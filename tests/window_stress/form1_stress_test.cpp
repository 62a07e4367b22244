// The real main window of each program under thousands of random clicks and
// keys, 1 MB pastes, side windows opening and closing, and a clock that ticks
// every millisecond, also while a message box is open. After every event no
// box is left open and what the window shows agrees with its session; at the
// end the window still answers and ends as it should.
#include <algorithm>
#include <chrono>
#include <iterator>
#include <vector>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include "event_loop.h"
#include "form1.h"
#include "form3.h"
#include "message_box_answerer.h"
#include "pupil.h"
#include "trainers.h"

namespace {

constexpr int events_per_program = 2500;
constexpr int megabyte = 1 << 20;
// Each key typed into a line of a megabyte lays the whole line out again (tens
// of milliseconds): a few pastes are enough, and the pupil clears the box again
// a few events later.
constexpr int pastes_per_program = 3;
constexpr int events_with_a_megabyte = 6;

// The same random events in every run: 101 for radix-quiz-1, 202, 303.
unsigned seed_of(const Trainer& trainer) { return 101u * static_cast<unsigned>(trainer.number); }

const Control every_control[] = {
    Control::Command1, Control::Command2, Control::Command3, Control::Command4, Control::Command5,
    Control::Command6, Control::Text1,    Control::Label1,   Control::Label2,   Control::Label4,
    Control::Label6,   Control::Label7,   Control::Label8,   Control::Label10,
};

// Keys that QTest can type; Shift+Tab is Tab with a modifier.
const Qt::Key keys[] = {Qt::Key_Tab,    Qt::Key_Tab,       Qt::Key_Space,  Qt::Key_Return, Qt::Key_Enter,
                        Qt::Key_Escape, Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_0,      Qt::Key_1,
                        Qt::Key_A,      Qt::Key_F,         Qt::Key_Comma};

struct Figures {
    int events = 0, clicks = 0, keys = 0, typed_answers = 0, pastes = 0, side_window_acts = 0;
    int windows = 0, programs_ended = 0;
    int megabytes_in_the_answer_box = 0, results_shown = 0, highest_question = 0;
};

QString caption(const Form1& form, Control control)
{
    auto* label = qobject_cast<QLabel*>(form.control_widget(control));
    return label != nullptr ? label->text() : QString();
}

QString number_or_blank(bool shown, int number) { return shown ? QString::number(number) : QString(); }

// What the window must show of its session's state; "" when all agrees.
std::string disagreement(const Form1& form, const TrainerProfile& profile)
{
    const QuizSession& s = form.session();
    std::ostringstream out;
    if (QApplication::activeModalWidget() != nullptr)
        out << "a modal box is still open; ";
    // Label4 first shows a number with the first judged answer.
    if (caption(form, Control::Label4) != number_or_blank(s.checked_count() > 0, s.error_count()))
        out << "Label4 '" << caption(form, Control::Label4).toStdString() << "' for " << s.error_count()
            << " errors; ";
    if (caption(form, Control::Label6) != number_or_blank(s.question_number() > 0, s.question_number()))
        out << "Label6 '" << caption(form, Control::Label6).toStdString() << "' at question "
            << s.question_number() << "; ";
    const int t = s.elapsed_seconds();
    if (caption(form, Control::Label11) != number_or_blank(t > 0, t / 60) ||
        caption(form, Control::Label13) != number_or_blank(t > 0, t % 60))
        out << "clock " << caption(form, Control::Label11).toStdString() << ":"
            << caption(form, Control::Label13).toStdString() << " after " << t << " ticks; ";
    if (s.checked_count() != s.question_number() && s.checked_count() != s.question_number() - 1)
        out << "checked_count " << s.checked_count() << " at question " << s.question_number() << "; ";
    if (s.error_count() > s.checked_count())
        out << "error_count " << s.error_count() << " above checked_count; ";
    int hints_shown = 0;
    for (const HintLabel& hint_label : profile.hint_labels)
        hints_shown += form.control_widget(hint_label.label)->isHidden() ? 0 : 1;
    if (hints_shown > 1)
        out << "both hint labels visible; ";
    if (s.exit_presses() == 1 && !caption(form, Control::Label1).startsWith(QStringLiteral("Ваша оценка: ")))
        out << "results without a grade; ";
    return out.str();
}

// Types text into a widget key by key. QTest types Latin-1 only; any other
// character comes as a key event that carries it as its text, as a keyboard
// layout of that script would send it.
void type_text(QWidget* widget, const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.unicode() >= 0x20 && c.unicode() < 0x7F) {
            QTest::keyClick(widget, c.toLatin1());
            continue;
        }
        const qsizetype length = c.isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(i, length);
        i += length - 1;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, character);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, character);
        QApplication::sendEvent(widget, &press);
        QApplication::sendEvent(widget, &release);
    }
}

class Hands {
public:
    Hands(Form1& form, const TrainerProfile& profile, std::mt19937& random, Figures& figures)
        : form_(form), profile_(profile), random_(random), figures_(figures)
    {
    }

    void act();

private:
    unsigned below(std::size_t n) { return static_cast<unsigned>(random_() % n); }
    void click_at(QPoint place);
    void click_where_seen(Control control);
    void click_somewhere();
    void press_a_key();
    void type_an_answer();
    void paste_a_megabyte();
    void use_a_side_window();
    void clear_the_answer_box();
    void take_a_step();
    bool exit_would_end() const;

    Form1& form_;
    const TrainerProfile& profile_;
    std::mt19937& random_;
    Figures& figures_;
    int megabyte_events_left_ = 0;
};

void Hands::act()
{
    ++figures_.events;
    if (megabyte_events_left_ > 0 && --megabyte_events_left_ == 0)
        clear_the_answer_box();
    const unsigned roll = below(1000);
    if (roll < 350)
        click_somewhere();
    else if (roll < 550)
        press_a_key();
    else if (roll < 700)
        type_an_answer();
    else if (roll < 920)
        take_a_step();
    else if (roll < 923 && figures_.pastes < pastes_per_program)
        paste_a_megabyte();
    else if (roll < 990)
        use_a_side_window();
    // else: nothing but ticks for a moment
    QCoreApplication::processEvents();
}

void Hands::click_at(QPoint place)
{
    ++figures_.clicks;
    // A click brings the window to the front and gives it the keyboard.
    if (!form_.isActiveWindow()) {
        form_.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form_)) << "a click did not make the main window active";
    }
    QTest::mouseClick(form_.windowHandle(), Qt::LeftButton, Qt::NoModifier, place);
}

// The centre of a control's box within the window, or anywhere in the window:
// the click lands on whatever is drawn there.
void Hands::click_somewhere()
{
    // One draw after the other, so that every compiler makes the same events.
    const int x = static_cast<int>(below(static_cast<std::size_t>(form_.width())));
    const int y = static_cast<int>(below(static_cast<std::size_t>(form_.height())));
    QPoint place(x, y);
    if (below(3) != 0) {
        const Control control = every_control[below(std::size(every_control))];
        if (QWidget* widget = form_.control_widget(control))
            place = (widget->geometry() & form_.rect()).center();
    }
    // Mostly spare the window an Exit that would end it: each end starts a new one.
    if (form_.childAt(place) == form_.control_widget(Control::Command3) && exit_would_end() && below(10) != 0)
        return;
    click_at(place);
}

bool Hands::exit_would_end() const
{
    const QuizSession& s = form_.session();
    return s.checked_count() == s.question_number() && (s.question_number() < 5 || s.exit_presses() == 1);
}

// What a pupil mostly does: type an answer, press Check, press Next.
void Hands::take_a_step()
{
    type_an_answer();
    for (Control button : {Control::Command2, Control::Command4})
        if (QWidget* widget = form_.control_widget(button); widget && !widget->isHidden())
            click_where_seen(button);
}

// Where the pupil sees the control; where it cannot be seen, nowhere.
void Hands::click_where_seen(Control control)
{
    if (const std::optional<QPoint> place = visible_place(form_, control))
        click_at(*place);
}

void Hands::press_a_key()
{
    ++figures_.keys;
    const Qt::KeyboardModifiers modifiers = below(5) == 0 ? (below(2) ? Qt::ShiftModifier : Qt::AltModifier)
                                                          : Qt::NoModifier;
    QTest::keyClick(form_.windowHandle(), keys[below(std::size(keys))], modifiers);
}

// Clicks into the answer box and types the right answer of the question on
// screen, a near miss of it, or a text from another script.
void Hands::type_an_answer()
{
    ++figures_.typed_answers;
    const QuizSession& s = form_.session();
    QString text = QStringLiteral("1011");
    if (s.question_number() > 0) {
        const int id = s.question_order()[static_cast<std::size_t>(s.question_number() - 1)];
        if (const QuestionEntry* entry = profile_.bank->find_entry(id))
            text = QString::fromStdString(entry->answer);
    }
    const QString others[] = {QStringLiteral(" "), QStringLiteral("0") + text, text.toLower(), text + QStringLiteral(" "),
                              QStringLiteral("\u05E9\u05DC\u05D5\u05DD"), QStringLiteral("\U0001F600"),
                              QString(text).replace(QLatin1Char('A'), QChar(0x0410))};
    if (below(3) == 0)
        text = others[below(std::size(others))];
    click_where_seen(Control::Text1);
    if (QWidget* focused = form_.focusWidget())
        type_text(focused, text);
}

// 1 MB through the clipboard: one line of digits into the answer box, or
// lines of working into the scratchpad when it is open.
void Hands::paste_a_megabyte()
{
    ++figures_.pastes;
    QWidget* target = form_.control_widget(Control::Text1);
    if (auto* scratchpad = qobject_cast<Form3*>(form_.side_windows().scratchpad_window()); scratchpad && below(2)) {
        target = scratchpad->text_box();
        QApplication::clipboard()->setText(QStringLiteral("1011 = 11\n").repeated(megabyte / 10));
    } else if (!target->isHidden()) {
        QApplication::clipboard()->setText(QString(megabyte, QLatin1Char('7')));
        click_where_seen(Control::Text1);
        megabyte_events_left_ = events_with_a_megabyte;
    } else {
        return;
    }
    QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
    QApplication::clipboard()->clear();
    if (auto* answer_box = qobject_cast<QLineEdit*>(target); answer_box && answer_box->text().size() >= megabyte)
        ++figures_.megabytes_in_the_answer_box;
}

// Select all and delete, from the keyboard.
void Hands::clear_the_answer_box()
{
    QWidget* answer_box = form_.control_widget(Control::Text1);
    if (answer_box->isHidden())
        return;
    click_where_seen(Control::Text1);
    QTest::keyClick(answer_box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(answer_box, Qt::Key_Backspace);
}

// Opens, types into, or closes the rules window and the scratchpad.
void Hands::use_a_side_window()
{
    ++figures_.side_window_acts;
    SideWindows& side = form_.side_windows();
    switch (below(4)) {
    case 0:
        if (QWidget* rules = side.rules_window())
            rules->close();
        break;
    case 1:
        if (QWidget* scratchpad = side.scratchpad_window())
            scratchpad->close();
        break;
    case 2:
        if (auto* scratchpad = qobject_cast<Form3*>(side.scratchpad_window()))
            type_text(scratchpad->text_box(), QStringLiteral("10 / 2 = 5, остаток 0"));
        break;
    default:
        // Their buttons, as a click on the window would press them.
        if (QWidget* button = form_.control_widget(below(2) ? Control::Command5 : Control::Command6))
            click_at(button->geometry().center());
        break;
    }
}

// Takes the test on the window to its end as a pupil would: judge the question
// on screen if it is not, then Exit until the program ends. Every step is a
// click, so this also shows that the window still answers.
void finish_by_clicks(Form1& form, const TrainerProfile& profile)
{
    for (int step = 0; step < 8 && !form.session().program_ended(); ++step) {
        const QuizSession& s = form.session();
        if (s.checked_count() < s.question_number()) {
            const int id = s.question_order()[static_cast<std::size_t>(s.question_number() - 1)];
            auto* answer_box = qobject_cast<QLineEdit*>(form.control_widget(Control::Text1));
            answer_box->setText(QString::fromStdString(profile.bank->find_entry(id)->answer));
            QTest::mouseClick(form.control_widget(Control::Command2), Qt::LeftButton);
            EXPECT_EQ(s.checked_count(), s.question_number()) << "Check no longer answers";
        } else {
            QTest::mouseClick(form.control_widget(Control::Command3), Qt::LeftButton);
        }
        QCoreApplication::processEvents();
    }
}

// Answers every box with OK after the window's clock has ticked 0 to 2 more
// times (or, should no tick come, after the answerer's bound of looks), and
// counts the ticks that came while boxes were open.
struct PatientAnswers {
    PatientAnswers(const std::unique_ptr<Form1>& form, unsigned seed) : random(seed)
    {
        const auto elapsed = [&form] { return form ? form->session().elapsed_seconds() : 0; };
        answers.when_shown = [this, elapsed] {
            opened_at = elapsed();
            wanted_ticks = static_cast<int>(random() % 3);
        };
        answers.ready = [this, elapsed] { return elapsed() - opened_at >= wanted_ticks; };
        answers.while_open = [this, elapsed] { ticks_while_open += elapsed() - opened_at; };
    }

    MessageBoxAnswerer answers;
    std::mt19937 random;
    int opened_at = 0;
    int wanted_ticks = 0;
    int ticks_while_open = 0;
};

class Form1Stress : public testing::TestWithParam<Trainer> {};

TEST_P(Form1Stress, StaysTrueToItsSessionAndStillAnswers)
{
    const TrainerProfile& profile = GetParam().profile();
    const unsigned seed = seed_of(GetParam());
    std::mt19937 random(seed);
    Figures figures;
    std::unique_ptr<Form1> form;
    PatientAnswers patient(form, seed);
    std::string first_disagreement;

    while (figures.events < events_per_program && first_disagreement.empty()) {
        form = std::make_unique<Form1>(profile);
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get())) << "the new main window did not become active";
        // The clock as fast as the event loop goes, so that ticks come between all
        // other events and while message boxes are open.
        form->timer1().setInterval(1);
        ++figures.windows;
        const int exit_code = run_in_event_loop(
            [&] {
            Hands hands(*form, profile, random, figures);
            bool results_counted = false;
            while (figures.events < events_per_program && !form->session().program_ended()) {
                hands.act();
                figures.highest_question = std::max(figures.highest_question, form->session().question_number());
                if (form->session().exit_presses() == 1 && !results_counted) {
                    ++figures.results_shown;
                    results_counted = true;
                }
                first_disagreement = disagreement(*form, profile);
                if (!first_disagreement.empty())
                    break;
            }
            if (!form->session().program_ended())
                finish_by_clicks(*form, profile);
            },
            [&] { return form->session().program_ended(); }, std::chrono::minutes(5));
        ASSERT_EQ(exit_code, 0) << "the program did not end through Exit";
        ASSERT_TRUE(form->session().program_ended());
        ++figures.programs_ended;
        QCoreApplication::processEvents();
        EXPECT_FALSE(form->isVisible()) << "the main window stayed on screen";
        EXPECT_EQ(form->side_windows().rules_window(), nullptr);
        EXPECT_EQ(form->side_windows().scratchpad_window(), nullptr);
        const int stopped_at = form->session().elapsed_seconds();
        QCoreApplication::processEvents();
        EXPECT_EQ(form->session().elapsed_seconds(), stopped_at) << "ticks after the end";
        form.reset();
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(first_disagreement, "") << "after event " << figures.events;

    const std::vector<SeenMessage>& boxes = patient.answers.seen();
    std::cout << GetParam().program << ": " << figures.events << " events (" << figures.clicks << " clicks, "
              << figures.keys << " keys, " << figures.typed_answers << " typed answers, " << figures.pastes
              << " pastes of 1 MB, " << figures.side_window_acts << " side-window acts) on " << figures.windows
              << " windows, " << boxes.size() << " message boxes answered with " << patient.ticks_while_open
              << " ticks while open, " << figures.megabytes_in_the_answer_box << " megabytes in Text1, results shown "
              << figures.results_shown << " times, highest question " << figures.highest_question << "\n";
    const QString messages[] = {QStringLiteral("Нажмите кнопку НАЧАТЬ ТЕСТ    "),
                                QStringLiteral("Нажмите кнопку ПРОВЕРИТЬ    "), QStringLiteral("Введите ответ    ")};
    for (const SeenMessage& box : boxes) {
        EXPECT_NE(std::find(std::begin(messages), std::end(messages), box.text), std::end(messages))
            << "a box with another text: " << box.text.toStdString();
        EXPECT_EQ(box.title, QStringLiteral("Внимание!"));
        EXPECT_TRUE(box.information_icon && box.button_count == 1) << "not an information box with OK alone";
    }
    EXPECT_GT(boxes.size(), 0u);
    EXPECT_GT(patient.ticks_while_open, 0);
    EXPECT_GT(figures.windows, 1) << "no program ended during the random events";
    EXPECT_GT(figures.megabytes_in_the_answer_box, 0) << "no paste reached the answer box";
}

INSTANTIATE_TEST_SUITE_P(Programs, Form1Stress, testing::ValuesIn(trainers()), trainer_test_name);

}  // namespace
