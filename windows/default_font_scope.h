#pragma once

#include <QFont>

class QWidget;

// For the moment of its life, makes a font the application's default and a
// window's own, so that a control made meanwhile loads no other: a QLineEdit
// lays out its empty text in the default font, and then in its parent's,
// before it is given a font of its own. Puts both back as they were.
class DefaultFontScope {
public:
    DefaultFontScope(QWidget& window, const QFont& font);
    ~DefaultFontScope();
    DefaultFontScope(const DefaultFontScope&) = delete;
    DefaultFontScope& operator=(const DefaultFontScope&) = delete;

private:
    QWidget& window_;
    const QFont application_font_;
    const QFont window_font_;
    const bool window_had_own_font_;
};
