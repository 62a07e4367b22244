#include "platform_session.h"

void prepare_platform_session(QGuiApplication&) {}

// The window manager gives a new window the keyboard.
void activate_first_window(QWindow&) {}
