#pragma once

class QApplication;
class QWidget;

// What the window system of the build needs of a trainer beyond what Qt does
// the same everywhere. The desktop's needs nothing here; a web page has no
// fonts, no translations on disk and no window manager of its own
// (platform_session_web.cpp), beside the desktop's (platform_session_desktop.cpp).

// Runs once the QApplication exists, before the first window is made.
void prepare_platform_session(QApplication& application);

// Shows the main window at its place, ready for keys.
void show_main_window(QWidget& window);
