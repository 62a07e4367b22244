#include "news_label.h"

#include <QTimer>

namespace {

// The reader is still speaking the key that was pressed and the control the
// toolkit gave the focus to when the pressed button hid itself; a focus move
// at that same moment is lost among them.
constexpr int after_the_key_ms = 250;

}  // namespace

NewsLabel::NewsLabel(QWidget* window) : QLabel(window)
{
    setObjectName(QStringLiteral("News"));
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 1, 1);
    show();
}

void NewsLabel::say(const QString& news)
{
    setAccessibleName(news);
    QTimer::singleShot(after_the_key_ms, this, [this] {
        // The same news again, or the label still focused from the last: move
        // the focus off and back so the reader hears it.
        if (hasFocus())
            clearFocus();
        setFocus(Qt::OtherFocusReason);
    });
}
