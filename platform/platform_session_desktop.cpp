#include "platform_session.h"

#include <QWidget>

void prepare_platform_session(QApplication&) {}

// The window manager gives a new window the keyboard.
void show_main_window(QWidget& window) { window.show(); }
