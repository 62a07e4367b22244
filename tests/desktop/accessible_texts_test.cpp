// What a screen reader hears of each control, read through Qt's
// accessibility interface as the desktop's bridge reads it.
#include <QAccessible>
#include <QAccessibleInterface>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "form1.h"
#include "qt_printers.h"
#include "trainers.h"

namespace {

// Holds its own strings, so a result stays as it was when the label's text changes later.
struct Heard {
    QAccessible::Role role;
    QString name;
    QString description;
};

Heard heard(QWidget* widget)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    // A control without an interface yields a role and a name that no table row has, so the
    // comparison with the table fails with a readable text instead of a null dereference.
    if (!face)
        return {QAccessible::NoRole, QStringLiteral("<no interface>"), {}};
    return {face->role(), face->text(QAccessible::Name), face->text(QAccessible::Description)};
}

struct ProgramCase {
    const char* program;
    // The heading is a different control per program: Label8 in radix-quiz-1 is a hint label in
    // the other two, and Label10 is one in radix-quiz-3.
    const char* heading;
    QString heading_text;
    QString picture_fragment;  // something the rules picture's description must say
};

void PrintTo(const ProgramCase& c, std::ostream* out) { *out << c.program; }

// Headings are compared character by character, so the two spaces before "в 10-ую" in the first
// and before "в 8-ую" in the third are part of the expected name.
const ProgramCase program_cases[] = {
    {"radix-quiz-1", "Label8",
     QStringLiteral("Перевод целых чисел из 2-ой системы счисления  в 10-ую и обратно"), QStringLiteral("11001")},
    {"radix-quiz-2", "Label10",
     QStringLiteral("Перевод чисел из 10-ой системы счисления в 8-ую, 16-ую и обратно"), QStringLiteral("2C")},
    {"radix-quiz-3", "Label15",
     QStringLiteral("Перевод чисел из 2-ой системы счисления  в 8-ую, 16-ую и обратно"), QStringLiteral("4D,C8")},
};

// The controls every main window has, as a screen reader reads them before Start.
struct ControlCase {
    const char* control;
    QAccessible::Role role;
    QString name;
    QString description;
};

// Holds before Start only: Label1 and Label6 read differently once Command1 is clicked. QString()
// stands for no description and equals an empty string as well as a null one. Line breaks count,
// as in Label9.
const ControlCase control_cases[] = {
    // Value labels: their meaning as the name, with their value once they show
    // one (only the note does yet), and that value as the description.
    {"Label6", QAccessible::StaticText, QStringLiteral("Номер вопроса"), QString()},
    {"Label4", QAccessible::StaticText, QStringLiteral("Число ошибок"), QString()},
    {"Label11", QAccessible::StaticText, QStringLiteral("Минуты"), QString()},
    {"Label13", QAccessible::StaticText, QStringLiteral("Секунды"), QString()},
    {"Label1", QAccessible::StaticText, QStringLiteral("Вопрос"), QString()},
    {"Label2", QAccessible::StaticText, QStringLiteral("Результат проверки"), QString()},
    {"Label7", QAccessible::StaticText,
     QStringLiteral("Примечание: Исправления принимаются только до нажатия на кнопку ПРОВЕРИТЬ"),
     QStringLiteral("Исправления принимаются только до нажатия на кнопку ПРОВЕРИТЬ")},
    // Captions say what they are.
    {"Label5", QAccessible::StaticText, QStringLiteral("Вопрос:"), QString()},
    {"Label3", QAccessible::StaticText, QStringLiteral("Ошибок:"), QString()},
    {"Label14", QAccessible::StaticText, QStringLiteral("мин  :  сек"), QString()},
    {"Label9", QAccessible::StaticText, QStringLiteral("Тренажёр\n«Системы\nсчисления»\nдля школьников"), QString()},
    {"Text1", QAccessible::EditableText, QStringLiteral("Ответ"), QStringLiteral("Введите ответ на вопрос")},
    {"Command1", QAccessible::Button, QStringLiteral("Начать тест"), QString()},
    {"Command2", QAccessible::Button, QStringLiteral("Проверить"), QStringLiteral("Проверяет введённый ответ")},
    {"Command3", QAccessible::Button, QStringLiteral("Выход"),
     QStringLiteral("Показывает оценку или закрывает программу")},
    {"Command4", QAccessible::Button, QStringLiteral("Следующий вопрос"), QStringLiteral("Показывает следующий вопрос")},
    {"Command5", QAccessible::Button, QStringLiteral("Правила"),
     QStringLiteral("Открывает окно с примерами перевода чисел")},
    {"Command6", QAccessible::Button, QStringLiteral("Черновик"), QStringLiteral("Открывает черновик для вычислений")},
};

class ScreenReader : public testing::TestWithParam<ProgramCase> {
protected:
    // A new window for each test and program, so clicks and captions from one test do not carry
    // over to the next.
    void SetUp() override { window_ = std::make_unique<Form1>(trainer(GetParam().program).profile()); }
    QWidget* child(const char* name) const { return window_->control_widget(control_named(name).value()); }

    std::unique_ptr<Form1> window_;
};

TEST_P(ScreenReader, EveryControlReadsAsWhatItIs)
{
    for (const ControlCase& c : control_cases) {
        SCOPED_TRACE(c.control);
        QWidget* widget = child(c.control);
        ASSERT_NE(widget, nullptr);
        const Heard h = heard(widget);
        EXPECT_EQ(h.role, c.role);
        EXPECT_EQ(h.name, c.name);
        EXPECT_EQ(h.description, c.description);
    }
    const Heard heading = heard(child(GetParam().heading));
    EXPECT_EQ(heading.role, QAccessible::StaticText);
    EXPECT_EQ(heading.name, GetParam().heading_text);
}

TEST_P(ScreenReader, NoControlIsNameless)
{
    // Direct children only, so widgets that a control builds inside itself are not asked for a
    // name. trimmed() makes a name of nothing but spaces count as missing.
    for (QWidget* widget : window_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        SCOPED_TRACE(widget->objectName().toStdString());
        EXPECT_FALSE(heard(widget).name.trimmed().isEmpty());
    }
}

// The values change as the test goes on; each reads with its meaning and its
// value, in the name for a review of the window, and alone in the description.
TEST_P(ScreenReader, ValueLabelsReadTheirMeaningWithTheirCurrentValue)
{
    // click() runs the handler before it returns, so the first question is already in place below.
    qobject_cast<QPushButton*>(child("Command1"))->click();
    auto* prompt = qobject_cast<QLabel*>(child("Label1"));
    ASSERT_FALSE(prompt->text().isEmpty());
    // The prompt reads as its own text, without the "Вопрос" it had before Start; the other value
    // labels put their meaning in front or a unit behind.
    EXPECT_EQ(heard(prompt).name, prompt->text());
    EXPECT_EQ(heard(prompt).description, prompt->text());
    EXPECT_EQ(heard(child("Label6")).name, QStringLiteral("Номер вопроса: 1"));
    EXPECT_EQ(heard(child("Label6")).description, QStringLiteral("1"));

    // The bank tests allow no such letters in an answer, so this is an error whichever question
    // was drawn first, and the count goes to 1.
    qobject_cast<QLineEdit*>(child("Text1"))->setText(QStringLiteral("не число"));
    qobject_cast<QPushButton*>(child("Command2"))->click();
    EXPECT_EQ(heard(child("Label2")).name, QStringLiteral("Результат проверки: Ошибка"));
    EXPECT_EQ(heard(child("Label2")).description, QStringLiteral("Ошибка"));
    EXPECT_EQ(heard(child("Label4")).name, QStringLiteral("Число ошибок: 1"));
    EXPECT_EQ(heard(child("Label4")).description, QStringLiteral("1"));

    // Set directly, so the test need not wait for the clock. 27 reads as "27 сек" by name and as
    // bare 27 by description.
    window_->set_caption(Control::Label11, "0");
    window_->set_caption(Control::Label13, "27");
    EXPECT_EQ(heard(child("Label11")).name, QStringLiteral("0 мин"));
    EXPECT_EQ(heard(child("Label13")).name, QStringLiteral("27 сек"));
    EXPECT_EQ(heard(child("Label13")).description, QStringLiteral("27"));
    // Blank again: the meaning alone.
    window_->set_caption(Control::Label2, "");
    EXPECT_EQ(heard(child("Label2")).name, QStringLiteral("Результат проверки"));
}

TEST_P(ScreenReader, SideWindowsSayWhatTheyShow)
{
    window_->side_windows().show_rules();
    window_->side_windows().show_scratchpad();
    QWidget* rules = window_->side_windows().rules_window();
    const Heard picture = heard(rules);
    EXPECT_EQ(picture.name, rules->windowTitle());
    EXPECT_TRUE(picture.description.contains(GetParam().picture_fragment)) << picture.description.toStdString();

    auto* scratchpad = window_->side_windows().scratchpad_window()->findChild<QPlainTextEdit*>();
    ASSERT_NE(scratchpad, nullptr);
    const Heard box = heard(scratchpad);
    EXPECT_EQ(box.role, QAccessible::EditableText);
    EXPECT_EQ(box.name, QStringLiteral("Черновик"));
    EXPECT_FALSE(box.description.isEmpty());
    window_->side_windows().close_all();
}

// Messages Qt prints while it lives: the warnings of a text cursor sent
// outside its text among them.
class QtMessages {
public:
    // Installing returns the handler in force, which the destructor puts back; nested objects must
    // therefore end in reverse order of their making. Meanwhile messages are kept and not passed
    // on, so the previous handler does not see them.
    QtMessages() { previous_ = qInstallMessageHandler(&QtMessages::keep); }
    ~QtMessages() { qInstallMessageHandler(previous_); }
    // Static because Qt's handler is a plain function without a context argument. The list
    // outlives the object, so it can be read after the scope, and it must be cleared before a new
    // run.
    static QStringList& kept()
    {
        static QStringList messages;
        return messages;
    }

private:
    static void keep(QtMsgType, const QMessageLogContext&, const QString& message) { kept() << message; }
    QtMessageHandler previous_;
};

// A reader asks from its own records: just past the last line when reading
// on, and at the old end after the pupil deleted text. Each question gets the
// text there is, and the box's text cursor is never sent outside it.
TEST_P(ScreenReader, ScratchpadAnswersOffsetsPastItsText)
{
    window_->side_windows().show_scratchpad();
    auto* box = window_->side_windows().scratchpad_window()->findChild<QPlainTextEdit*>();
    ASSERT_NE(box, nullptr);
    box->setPlainText(QStringLiteral("25 : 2 = 12\n12 : 2 = 6"));
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(box)->textInterface();
    ASSERT_NE(text, nullptr);
    const int count = text->characterCount();
    // 11 characters, a line break and 10 more. So the second line starts at 12 and offset 22 is
    // just past its last character.
    ASSERT_EQ(count, 22);

    QtMessages::kept().clear();
    int start = -1;
    int end = -1;
    {
        const QtMessages messages;
        EXPECT_EQ(text->text(0, count + 5), box->toPlainText());
        EXPECT_EQ(text->textAtOffset(count, QAccessible::LineBoundary, &start, &end), QStringLiteral("12 : 2 = 6"));
        EXPECT_EQ(start, 12);
        // Offset 21 is the last character, on the last line, so no line follows; offset 0 is on
        // the first, so none precedes.
        EXPECT_EQ(text->textAfterOffset(count - 1, QAccessible::LineBoundary, &start, &end), QString());
        EXPECT_EQ(text->textBeforeOffset(0, QAccessible::LineBoundary, &start, &end), QString());
        // Offset 22 counts as the second line, so the line before it is the first, without its
        // line break.
        EXPECT_EQ(text->textBeforeOffset(count, QAccessible::LineBoundary, &start, &end), QStringLiteral("25 : 2 = 12"));
        EXPECT_FALSE(text->characterRect(count + 2).isEmpty());

        // The text shrinks to one character while count stays 22, the reader's outdated record.
        // The character at 24 must then be empty, the word at 22 is the one word left, and a
        // cursor sent to 22 stops at 1.
        box->setPlainText(QStringLiteral("1"));
        EXPECT_EQ(text->textAtOffset(count + 2, QAccessible::CharBoundary, &start, &end), QString());
        EXPECT_EQ(text->textAtOffset(count, QAccessible::WordBoundary, &start, &end), QStringLiteral("1"));
        text->setCursorPosition(count);
        EXPECT_EQ(text->cursorPosition(), 1);
    }
    // Read after the block, when the old handler is back. The filter ignores other Qt messages and
    // fails on the range warnings alone.
    EXPECT_TRUE(QtMessages::kept().filter(QStringLiteral("out of range")).isEmpty())
        << QtMessages::kept().join(QLatin1Char('\n')).toStdString();
    window_->side_windows().close_all();
}

// The program names contain hyphens, which GoogleTest does not allow in a test name, so they go
// through test_name_for.
INSTANTIATE_TEST_SUITE_P(Programs, ScreenReader, testing::ValuesIn(program_cases),
                         [](const auto& info) { return test_name_for(info.param.program); });

}  // namespace
