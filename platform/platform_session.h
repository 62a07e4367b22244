#pragma once

class QGuiApplication;
class QWindow;

// What the window system of the build needs of a trainer beyond what Qt does
// the same everywhere. The desktop's needs nothing here
// (platform_session_desktop.cpp); a web page has no fonts, no translations on
// disk and no window manager of its own (platform_session_web.cpp).

// Runs once the application exists, before the first window is made.
void prepare_platform_session(QGuiApplication& application);

// Gives the main window, just shown, the keyboard, where no window manager does.
void activate_first_window(QWindow& window);
