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

struct Heard {
    QAccessible::Role role;
    QString name;
    QString description;
};

Heard heard(QWidget* widget)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    if (!face)
        return {QAccessible::NoRole, QStringLiteral("<no interface>"), {}};
    return {face->role(), face->text(QAccessible::Name), face->text(QAccessible::Description)};
}

struct ProgramCase {
    const char* program;
    const char* heading;
    QString heading_text;
    QString picture_fragment;  // something the rules picture's description must say
};

void PrintTo(const ProgramCase& c, std::ostream* out) { *out << c.program; }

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

const ControlCase control_cases[] = {
    // Value labels: their meaning as the name, their value (none yet) as the description.
    {"Label6", QAccessible::StaticText, QStringLiteral("Номер вопроса"), QString()},
    {"Label4", QAccessible::StaticText, QStringLiteral("Число ошибок"), QString()},
    {"Label11", QAccessible::StaticText, QStringLiteral("Минуты"), QString()},
    {"Label13", QAccessible::StaticText, QStringLiteral("Секунды"), QString()},
    {"Label1", QAccessible::StaticText, QStringLiteral("Вопрос"), QString()},
    {"Label2", QAccessible::StaticText, QStringLiteral("Результат проверки"), QString()},
    {"Label7", QAccessible::StaticText, QStringLiteral("Примечание"),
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
    {"Command4", QAccessible::Button, QStringLiteral("Следующий вопрос"), QString()},
    {"Command5", QAccessible::Button, QStringLiteral("Правила"),
     QStringLiteral("Открывает окно с примерами перевода чисел")},
    {"Command6", QAccessible::Button, QStringLiteral("Черновик"), QStringLiteral("Открывает черновик для вычислений")},
};

class ScreenReader : public testing::TestWithParam<ProgramCase> {
protected:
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
    for (QWidget* widget : window_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        SCOPED_TRACE(widget->objectName().toStdString());
        EXPECT_FALSE(heard(widget).name.trimmed().isEmpty());
    }
}

// The values change as the test goes on; each still reads with its meaning.
TEST_P(ScreenReader, ValueLabelsReadTheirCurrentValueAfterStart)
{
    qobject_cast<QPushButton*>(child("Command1"))->click();
    auto* prompt = qobject_cast<QLabel*>(child("Label1"));
    ASSERT_FALSE(prompt->text().isEmpty());
    EXPECT_EQ(heard(prompt).name, QStringLiteral("Вопрос"));
    EXPECT_EQ(heard(prompt).description, prompt->text());
    EXPECT_EQ(heard(child("Label6")).description, QStringLiteral("1"));

    qobject_cast<QLineEdit*>(child("Text1"))->setText(QStringLiteral("0"));
    qobject_cast<QPushButton*>(child("Command2"))->click();
    for (const char* name : {"Label2", "Label4"}) {
        SCOPED_TRACE(name);
        auto* value = qobject_cast<QLabel*>(child(name));
        ASSERT_FALSE(value->text().isEmpty());
        EXPECT_EQ(heard(value).description, value->text());
    }
    EXPECT_EQ(heard(child("Label2")).name, QStringLiteral("Результат проверки"));

    window_->set_caption(Control::Label11, "12");
    EXPECT_EQ(heard(child("Label11")).name, QStringLiteral("Минуты"));
    EXPECT_EQ(heard(child("Label11")).description, QStringLiteral("12"));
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

INSTANTIATE_TEST_SUITE_P(Programs, ScreenReader, testing::ValuesIn(program_cases),
                         [](const auto& info) { return test_name_for(info.param.program); });

}  // namespace
