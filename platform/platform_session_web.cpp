// The trainers in a web page (Qt's WebAssembly platform): the page is the
// pupil's screen, Qt draws the side windows' frames itself, and the page is
// told when the trainer has ended.
#include "platform_session.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QTranslator>
#include <QWindow>

#include <emscripten.h>

namespace {

// Qt's web title bar (qwasmwindow.cpp, qwasmcompositor.cpp): 18 pixels high,
// each button a square 16 pixels wide, the icon at the left. Its label takes
// no heed of the buttons, so a long title would run under them.
constexpr int title_bar_button_width = 16;

int title_bar_buttons(Qt::WindowFlags flags)
{
    int buttons = 1;  // close
    if (flags.testFlag(Qt::WindowMaximizeButtonHint))
        ++buttons;
    return buttons;
}

// Shortens each side window's title with an ellipsis where it would not fit
// between the icon and the buttons, as the window is shown. Only the native
// window's title changes; the widget keeps its whole title for anyone who
// asks it.
class TitleFitter : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show)
            return false;
        auto* window = qobject_cast<QWindow*>(watched);
        if (!window || !window->flags().testFlag(Qt::WindowTitleHint))
            return false;
        const int room = window->width() - title_bar_button_width * (1 + title_bar_buttons(window->flags())) - 4;
        const QString fitted = QFontMetrics(QGuiApplication::font()).elidedText(window->title(), Qt::ElideRight, room);
        if (window->title() != fitted)
            window->setTitle(fitted);
        return false;
    }
};

// The page takes the trainer's screen away and offers to start it again
// (the page's own script, trainer-page.js).
void tell_page_trainer_closed()
{
    EM_ASM({
        if (Module.trainerClosed)
            Module.trainerClosed();
    });
}

}  // namespace

void prepare_platform_session(QGuiApplication& application)
{
    // The page has no fonts of the system; these share Arial's metrics, which
    // the layouts are measured in, and carry Cyrillic. Every window,
    // message boxes and title bars too, takes them.
    for (const char* face : {":/fonts/LiberationSans-Regular.ttf", ":/fonts/LiberationSans-Bold.ttf"})
        QFontDatabase::addApplicationFont(QString::fromLatin1(face));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSize(9);
    QGuiApplication::setFont(font);

    // Qt's own texts in Russian, carried in the program: a page has no disk.
    auto* translator = new QTranslator(&application);
    if (translator->load(QStringLiteral(":/translations/qtbase_ru.qm")))
        QCoreApplication::installTranslator(translator);

    application.installEventFilter(new TitleFitter(&application));
    QObject::connect(&application, &QGuiApplication::lastWindowClosed, &application, &tell_page_trainer_closed);
}

// Keys reach the program only once one of its windows is active, which on
// the desktop the window manager makes it.
void activate_first_window(QWindow& window) { window.requestActivate(); }
