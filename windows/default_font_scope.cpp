#include "default_font_scope.h"

#include <QGuiApplication>
#include <QWidget>

// QGuiApplication's setFont, not QApplication's: the latter would also clear
// the fonts that the platform theme gives classes of widgets, and send every
// widget a font change.
DefaultFontScope::DefaultFontScope(QWidget& window, const QFont& font)
    : window_(window),
      application_font_(QGuiApplication::font()),
      window_font_(window.font()),
      window_had_own_font_(window.testAttribute(Qt::WA_SetFont))
{
    QGuiApplication::setFont(font);
    window_.setFont(font);
}

DefaultFontScope::~DefaultFontScope()
{
    QGuiApplication::setFont(application_font_);
    // A font without any attribute set makes the window inherit again.
    window_.setFont(window_had_own_font_ ? window_font_ : QFont());
}
