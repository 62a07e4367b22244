#include "form1.h"

#include <limits>
#include <utility>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPalette>
#include <QPushButton>
#include <QTimer>

#include "default_font_scope.h"
#include "native_window.h"
#include "news_label.h"
#include "qt_colour.h"
#include "screen_reader.h"
#include "trainer_icon.h"
#include "twips.h"
#include "window_font.h"
#include "window_hints.h"

namespace {

constexpr int timer1_period_ms = 1000;

QString to_qstring(const std::string& utf8) { return QString::fromStdString(utf8); }

Qt::Alignment horizontal(Alignment alignment)
{
    switch (alignment) {
    case Alignment::left: return Qt::AlignLeft;
    case Alignment::right: return Qt::AlignRight;
    case Alignment::centre: break;
    }
    return Qt::AlignHCenter;
}

// A fixed colour goes into the widget's palette; a system colour stays as the
// application's palette has it.
void paint_role(QWidget& widget, QPalette::ColorRole role, const Paint& paint)
{
    if (paint.source != Paint::Source::fixed)
        return;
    QPalette palette = widget.palette();
    palette.setColor(role, to_qcolor(paint.rgb));
    widget.setPalette(palette);
}

// A label with a name of its own for screen readers shows a value: the
// description reads out the value it shows now, and the name says what it is,
// with the value once it has one, for a review of the window.
void read_value_out(QLabel& label, const ControlSpec& wanted)
{
    if (wanted.accessible_name.empty())
        return;
    label.setAccessibleDescription(label.text());
    if (wanted.accessible_name_with_value.empty() || label.text().isEmpty())
        label.setAccessibleName(to_qstring(wanted.accessible_name));
    else
        label.setAccessibleName(to_qstring(wanted.accessible_name_with_value).arg(label.text()));
}

QLabel* make_label(const ControlSpec& wanted, QWidget* parent)
{
    auto* label = new QLabel(to_qstring(wanted.text), parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    // Top-aligned, so that a text longer than the box loses its last lines, not its first.
    label->setAlignment(horizontal(wanted.alignment) | Qt::AlignTop);
    label->setAutoFillBackground(true);
    paint_role(*label, QPalette::Window, wanted.background);
    paint_role(*label, QPalette::WindowText, wanted.text_colour);
    return label;
}

// A style's own bevel tints a coloured face (Fusion lightens it by a tenth and
// adds a gradient), so the coloured buttons draw a flat face of exactly their
// colour inside a two-pixel raised edge, sunken while pressed.
QString raised_face_style(const QColor& face)
{
    return QStringLiteral(
               "QPushButton { background-color: %1; border-style: solid; border-width: 2px;"
               " border-color: #FFFFFF #404040 #404040 #FFFFFF; }"
               "QPushButton:pressed { border-color: #404040 #FFFFFF #FFFFFF #404040; padding: 1px 0 0 1px; }"
               "QPushButton:focus { outline: 1px dotted #000000; }")
        .arg(face.name());
}

QPushButton* make_button(const ControlSpec& wanted, QWidget* parent)
{
    auto* button = new QPushButton(to_qstring(wanted.text), parent);
    // Enter presses the focused button. Outside a dialog this makes no button the
    // window's default, so Enter in the answer box still presses nothing.
    button->setAutoDefault(true);
    paint_role(*button, QPalette::ButtonText, wanted.text_colour);
    if (wanted.background.source == Paint::Source::fixed)
        button->setStyleSheet(raised_face_style(to_qcolor(wanted.background.rgb)));
    return button;
}

QLineEdit* make_text_box(const ControlSpec& wanted, QWidget* parent)
{
    // Made and given its font while that is the only one about, which spares
    // the window a font of its size in the application's default family,
    // with the search for that family.
    const QFont font = window_font(wanted.font);
    const DefaultFontScope only_font(*parent, font);
    auto* text_box = new QLineEdit(to_qstring(wanted.text), parent);
    text_box->setFont(font);
    text_box->setAlignment(horizontal(wanted.alignment) | Qt::AlignVCenter);
    text_box->setMaxLength(std::numeric_limits<int>::max());
    paint_role(*text_box, QPalette::Base, wanted.background);
    paint_role(*text_box, QPalette::Text, wanted.text_colour);
    return text_box;
}

}  // namespace

Form1::Form1(const TrainerProfile& profile, std::unique_ptr<RandomSource> random,
             ScreenReaderCheck screen_reader_running)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint),
      profile_(profile),
      side_windows_(profile),
      screen_reader_running_(std::move(screen_reader_running))
{
    const MainWindowLayout& layout = *profile.main_window;
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(to_qstring(layout.title));
    setWindowIcon(trainer_icon());
    setGeometry(twips_to_pixels(layout.place));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, to_qcolor(layout.background));
    setPalette(palette);
    setAutoFillBackground(true);

    // Each new child lies above the ones made before it: the layout lists the lowest first.
    for (const ControlSpec& wanted : layout.controls)
        controls_.emplace(wanted.name, make_control(wanted));
    // Every layout has its answer box; the session reads and clears it.
    answer_box_ = qobject_cast<QLineEdit*>(control_widget(Control::Text1));
    Q_ASSERT(answer_box_);
    for (std::size_t i = 1; i < layout.focus_order.size(); ++i)
        setTabOrder(control_widget(layout.focus_order[i - 1]), control_widget(layout.focus_order[i]));
    if (QWidget* first = control_widget(layout.initial_focus))
        first->setFocus();
    keep_out_of_taskbar(native_window(*this));

    session_ = std::make_unique<QuizSession>(profile_, *this, std::move(random));
    connect_buttons();

    timer1_ = new QTimer(this);
    // A coarse timer may stretch each period by 5 per cent; the clock would run slow.
    timer1_->setTimerType(Qt::PreciseTimer);
    timer1_->setInterval(timer1_period_ms);
    connect(timer1_, &QTimer::timeout, this, [this] { session_->clock_tick(); });
    timer1_->start();
}

Form1::~Form1()
{
    // The timer is a child and outlives the session by a moment; keep it silent.
    timer1_->stop();
}

QWidget* Form1::make_control(const ControlSpec& wanted)
{
    QWidget* control = nullptr;
    switch (wanted.kind) {
    case ControlKind::label: control = make_label(wanted, this); break;
    case ControlKind::button: control = make_button(wanted, this); break;
    case ControlKind::text_box: control = make_text_box(wanted, this); break;
    }
    control->setObjectName(QLatin1String(control_name(wanted.name)));
    control->setFont(window_font(wanted.font));
    control->setGeometry(twips_to_pixels(wanted.place));
    control->setVisible(wanted.visible_at_start);
    control->setAccessibleName(to_qstring(wanted.accessible_name));
    control->setAccessibleDescription(to_qstring(wanted.accessible_description));
    if (auto* label = qobject_cast<QLabel*>(control))
        read_value_out(*label, wanted);
    return control;
}

void Form1::connect_buttons()
{
    auto forward = [this](Control control, auto action) {
        if (auto* button = qobject_cast<QPushButton*>(control_widget(control)))
            connect(button, &QPushButton::clicked, this, action);
    };
    forward(Control::Command1, [this] { session_->start_test(); tell_news(); });
    forward(Control::Command2, [this] { session_->check_answer(); tell_news(); });
    forward(Control::Command3, [this] { session_->finish_test(); tell_news(); });
    forward(Control::Command4, [this] { session_->next_question(); tell_news(); });
    forward(Control::Command5, [this] { side_windows_.show_rules(); });
    forward(Control::Command6, [this] { side_windows_.show_scratchpad(); });
}

Form1::ScreenReaderCheck Form1::default_screen_reader_check() { return screen_reader_running; }

// Only while a screen reader runs: the focus then goes to the news, where a
// sighted pupil's stays where the toolkit put it.
void Form1::tell_news()
{
    const std::optional<std::string> news = news_.take();
    if (!news || !screen_reader_running_ || !screen_reader_running_())
        return;
    if (!news_label_) {
        news_label_ = new NewsLabel(this);
        // Tab from the news reaches the answer box, Shift+Tab "Следующий вопрос".
        if (QWidget* next = control_widget(Control::Command4))
            setTabOrder(next, news_label_);
    }
    news_label_->say(to_qstring(*news));
}

QWidget* Form1::control_widget(Control control) const
{
    auto it = controls_.find(control);
    return it == controls_.end() ? nullptr : it->second;
}

void Form1::set_caption(Control control, const std::string& text)
{
    news_.caption_set(control, text);
    if (auto* label = qobject_cast<QLabel*>(control_widget(control))) {
        label->setText(to_qstring(text));
        if (const ControlSpec* wanted = find_control(profile_.main_window->controls, control))
            read_value_out(*label, *wanted);
    }
}

// The session names only controls that its profile's layout has; a call for
// any other is a fault of the profile, caught by the debug build.
void Form1::set_visible(Control control, bool visible)
{
    news_.visibility_set(control, visible);
    QWidget* widget = control_widget(control);
    Q_ASSERT(widget);
    if (widget)
        widget->setVisible(visible);
}

void Form1::move_to(Control control, int left, int top)
{
    QWidget* widget = control_widget(control);
    Q_ASSERT(widget);
    if (widget)
        widget->move(twips_to_pixels(TwipPoint{left, top}));
}

std::string Form1::answer_text()
{
    return answer_box_->text().toStdString();
}

void Form1::set_answer_text(const std::string& text)
{
    answer_box_->setText(to_qstring(text));
}

void Form1::set_timer_enabled(bool enabled)
{
    if (enabled)
        timer1_->start();
    else
        timer1_->stop();
}

void Form1::show_message(const std::string& text, const std::string& title)
{
    QMessageBox box(QMessageBox::Information, to_qstring(title), to_qstring(text), QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void Form1::end_program()
{
    timer1_->stop();
    side_windows_.close_all();
    close();
    QCoreApplication::exit(0);
}
