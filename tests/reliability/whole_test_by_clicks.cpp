// One whole test of a trainer clicked through in its real main window, for a
// leak checker to watch: the application set up as the program sets it up,
// Start, every question typed and checked (some wrong, one Next pressed too
// early), both side windows opened and written in, the grade, the second
// Exit, and the window destroyed as the program destroys it.
// Usage: whole-test-by-clicks 1|2|3. Exit status 0 when the test went as a
// pupil would see it.
#include <cstdio>
#include <cstdlib>
#include <string>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include "form1.h"
#include "form3.h"
#include "profiles.h"
#include "trainer_application.h"

namespace {

int failures = 0;

void expect(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "whole test: %s\n", what);
        ++failures;
    }
}

void click(Form1& form, Control control)
{
    QTest::mouseClick(form.control_widget(control), Qt::LeftButton);
}

void take_the_test(Form1& form, const TrainerProfile& profile)
{
    const QuizSession& session = form.session();
    auto* answer_box = qobject_cast<QLineEdit*>(form.control_widget(Control::Text1));
    click(form, Control::Command1);
    click(form, Control::Command4);  // too early: "Нажмите кнопку ПРОВЕРИТЬ    "
    click(form, Control::Command5);
    click(form, Control::Command6);
    if (auto* scratchpad = qobject_cast<Form3*>(form.side_windows().scratchpad_window()))
        QTest::keyClicks(scratchpad->text_box(), QStringLiteral("25 = 11001"));
    for (int k = 1; k <= profile.question_count; ++k) {
        const int id = session.question_order()[static_cast<std::size_t>(k - 1)];
        const std::string right = profile.bank->find_entry(id)->answer;
        QTest::mouseClick(answer_box, Qt::LeftButton);
        QTest::keyClicks(answer_box, QString::fromStdString(k % 4 == 0 ? right + "0" : right));
        click(form, Control::Command2);
        if (k < profile.question_count)
            click(form, Control::Command4);
    }
    expect(session.error_count() == profile.question_count / 4, "error count");
    click(form, Control::Command3);
    // 14 or 15 wrong of 59 or 60: 75 per cent or just over.
    expect(qobject_cast<QLabel*>(form.control_widget(Control::Label1))->text() == QStringLiteral("Ваша оценка: 4"),
           "grade");
    click(form, Control::Command3);
    expect(session.program_ended(), "the second Exit ended the program");
}

}  // namespace

int main(int argc, char** argv)
{
    const TrainerProfile* profiles[] = {&radix_quiz_1_profile(), &radix_quiz_2_profile(), &radix_quiz_3_profile()};
    const int number = argc == 2 ? std::atoi(argv[1]) : 0;
    if (number < 1 || number > 3) {
        std::fprintf(stderr, "usage: whole-test-by-clicks 1|2|3\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    prepare_trainer_application(application);
    const TrainerProfile& profile = *profiles[number - 1];
    Form1 window(profile);
    window.show();

    // The pupil closes every message box with OK.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->button(QMessageBox::Ok)->click();
    });
    closer.start(5);
    QTimer::singleShot(0, [&] { take_the_test(window, profile); });
    const int status = QApplication::exec();
    expect(status == 0, "the event loop ended through the program's end");
    return failures == 0 ? 0 : 1;
}
