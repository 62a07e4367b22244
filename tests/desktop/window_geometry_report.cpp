// Prints, for the windows of the three trainers, where each window and each
// control lies in device pixels and whether each text the pupil can meet in a
// control fits in it whole. high_dpi_test.cpp runs it at two scale factors
// and compares. One record a line, fields separated by tabs:
//   window  PROGRAM WINDOW  X Y WIDTH HEIGHT
//   control PROGRAM WINDOW CONTROL  X Y WIDTH HEIGHT
//   text    PROGRAM CONTROL FITS TEXT
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextStream>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "form1.h"
#include "trainer_application.h"
#include "trainers.h"

namespace {

QTextStream out(stdout);

QRect in_device_pixels(const QRect& rect, qreal ratio)
{
    return {qRound(rect.x() * ratio), qRound(rect.y() * ratio), qRound(rect.width() * ratio),
            qRound(rect.height() * ratio)};
}

QString fields(const QRect& rect)
{
    return QStringLiteral("%1\t%2\t%3\t%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

void report_window(const QString& program, QWidget& window)
{
    const qreal ratio = window.devicePixelRatioF();
    out << "window\t" << program << '\t' << window.objectName() << '\t'
        << fields(in_device_pixels(window.geometry(), ratio)) << '\n';
    for (QWidget* child : window.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child->objectName().isEmpty())
            continue;
        out << "control\t" << program << '\t' << window.objectName() << '\t' << child->objectName() << '\t'
            << fields(in_device_pixels(child->geometry(), ratio)) << '\n';
    }
}

// Whether the label shows the text whole, wrapped at its width as it paints it.
bool fits(QLabel& label, const QString& text)
{
    const QRect box = label.contentsRect();
    const QRect needed = label.fontMetrics().boundingRect(QRect(0, 0, box.width(), INT_MAX / 2),
                                                          int(label.alignment()) | Qt::TextWordWrap, text);
    return needed.width() <= box.width() && needed.height() <= box.height();
}

// The caption on one line within the part of the button that its style leaves for it.
bool fits(QPushButton& button, const QString& text)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = text;
    const QRect box = button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    const QRect needed = button.fontMetrics().boundingRect(box, Qt::AlignCenter | Qt::TextShowMnemonic, text);
    return needed.width() <= box.width() && needed.height() <= box.height();
}

// The line edit keeps two pixels free at either side of its text.
bool fits(QLineEdit& box, const QString& text)
{
    QStyleOptionFrame option;
    option.initFrom(&box);
    option.lineWidth = box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box);
    const QRect room = box.style()->subElementRect(QStyle::SE_LineEditContents, &option, &box);
    const QFontMetrics metrics = box.fontMetrics();
    return metrics.horizontalAdvance(text) <= room.width() - 4 && metrics.height() <= room.height();
}

void report_text(const QString& program, const QString& control, bool whole, const QString& text)
{
    QString shown = text;
    shown.replace('\n', QStringLiteral("\\n"));
    out << "text\t" << program << '\t' << control << '\t' << (whole ? 1 : 0) << '\t' << shown << '\n';
}

// The texts each control can show: its caption, every prompt and grade in
// Label1, the verdicts, the largest counts and clock values, every answer.
std::vector<std::string> texts_of(const ControlSpec& wanted, const TrainerProfile& profile)
{
    std::vector<std::string> texts;
    if (!wanted.text.empty())
        texts.push_back(wanted.text);
    const std::string count = std::to_string(profile.question_count);
    switch (wanted.name) {
    case Control::Label1:
        for (const QuestionEntry& entry : profile.bank->entries())
            texts.push_back(entry.prompt);
        for (const char* grade : {"2", "3", "4", "5"})
            texts.push_back(std::string("Ваша оценка: ") + grade);
        break;
    case Control::Label2: texts = {"Правильно", "Ошибка"}; break;
    case Control::Label4:
    case Control::Label6: texts.push_back(count); break;
    case Control::Label11: texts = {"59", "99"}; break;
    case Control::Label13: texts.push_back("59"); break;
    case Control::Text1:
        for (const QuestionEntry& entry : profile.bank->entries())
            texts.push_back(entry.answer);
        break;
    default: break;
    }
    return texts;
}

void report_texts(const QString& program, Form1& window, const TrainerProfile& profile)
{
    for (const ControlSpec& wanted : profile.main_window->controls) {
        QWidget* widget = window.control_widget(wanted.name);
        const QString name = QLatin1String(control_name(wanted.name));
        for (const std::string& utf8 : texts_of(wanted, profile)) {
            const QString text = QString::fromStdString(utf8);
            if (auto* label = qobject_cast<QLabel*>(widget))
                report_text(program, name, fits(*label, text), text);
            else if (auto* button = qobject_cast<QPushButton*>(widget))
                report_text(program, name, fits(*button, text), text);
            else if (auto* box = qobject_cast<QLineEdit*>(widget))
                report_text(program, name, fits(*box, text), text);
        }
    }
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    prepare_trainer_application(application);
    for (const Trainer& trainer : trainers()) {
        const QString program = QString::fromLatin1(trainer.program);
        const TrainerProfile& profile = trainer.profile();
        Form1 window(profile);
        window.show();
        window.side_windows().show_rules();
        window.side_windows().show_scratchpad();
        report_window(program, window);
        report_window(program, *window.side_windows().rules_window());
        report_window(program, *window.side_windows().scratchpad_window());
        report_texts(program, window, profile);
        window.side_windows().close_all();
    }
    out.flush();
    return 0;
}
