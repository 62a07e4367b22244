// What a pupil who only listens is told after each press: the news goes into
// a label of its own that takes the focus, only while a screen reader runs.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "form1.h"
#include "news_label.h"
#include "trainers.h"

namespace {

class SpokenNewsTest : public testing::TestWithParam<const char*> {
protected:
    void make_window(bool reader_runs)
    {
        window_ = std::make_unique<Form1>(trainer(GetParam()).profile(), make_clock_seeded_random(),
                                          [reader_runs] { return reader_runs; });
    }
    QPushButton* button(Control control) const { return qobject_cast<QPushButton*>(window_->control_widget(control)); }
    QString prompt() const { return qobject_cast<QLabel*>(window_->control_widget(Control::Label1))->text(); }
    std::string right_answer() const
    {
        const QuizSession& session = window_->session();
        const int id = session.question_order().at(static_cast<std::size_t>(session.question_number() - 1));
        return trainer(GetParam()).profile().bank->find_entry(id)->answer;
    }
    void answer(const std::string& text)
    {
        qobject_cast<QLineEdit*>(window_->control_widget(Control::Text1))->setText(QString::fromStdString(text));
    }
    // The news, once the focus has come to it.
    QString heard_news() const
    {
        NewsLabel* news = window_->news_label();
        if (!news || !QTest::qWaitFor([&] { return window_->focusWidget() == news; }, 5000))
            return QStringLiteral("<the focus did not come to the news>");
        return news->accessibleName();
    }

    std::unique_ptr<Form1> window_;
};

TEST_P(SpokenNewsTest, AReaderHearsEachQuestionVerdictAndTheGrade)
{
    make_window(true);
    button(Control::Command1)->click();
    EXPECT_EQ(heard_news(), QStringLiteral("Вопрос 1. %1.").arg(prompt()));

    answer(right_answer());
    button(Control::Command2)->click();
    EXPECT_EQ(heard_news(), QStringLiteral("Правильно. Ошибок: 0."));
    for (int question = 2; question <= 5; ++question) {
        button(Control::Command4)->click();
        EXPECT_EQ(heard_news(), QStringLiteral("Вопрос %1. %2.").arg(question).arg(prompt()));
        answer(right_answer() + "0");
        button(Control::Command2)->click();
        EXPECT_EQ(heard_news(), QStringLiteral("Ошибка. Ошибок: %1.").arg(question - 1));
    }
    // A second check of a judged answer changes nothing and brings no news.
    window_->news_label()->setAccessibleName(QString());
    button(Control::Command2)->click();
    EXPECT_TRUE(window_->news_label()->accessibleName().isEmpty());

    button(Control::Command3)->click();
    EXPECT_EQ(heard_news(), QStringLiteral("Ваша оценка: 2. Ещё одно нажатие кнопки «Выход» закроет программу."));
}

TEST_P(SpokenNewsTest, WithoutAReaderNothingChanges)
{
    make_window(false);
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    button(Control::Command1)->click();
    answer(right_answer());
    button(Control::Command2)->click();
    // The news label would be made at once, before its focus move: none, and
    // the focus stays where the toolkit put it.
    EXPECT_EQ(window_->news_label(), nullptr);
    EXPECT_EQ(window_->focusWidget(), window_->control_widget(Control::Command2));
}

INSTANTIATE_TEST_SUITE_P(Programs, SpokenNewsTest, testing::Values("radix-quiz-1", "radix-quiz-2", "radix-quiz-3"),
                         [](const auto& info) { return test_name_for(info.param); });

}  // namespace
