#pragma once

class QWidget;

// The window hints that Qt 6.4 has no call for, given in each window system's
// own terms (window_hints_x11.cpp, window_hints_win32.cpp). Both create the
// native window: call them before the first show(), since a window manager
// reads the hints when the window maps. The X11 side does nothing where Qt
// runs on another platform of its own (the tests' offscreen one).

// Keeps a top-level window out of the taskbar: on X11 the window state
// _NET_WM_STATE_SKIP_TASKBAR; on Windows a tool window for a frameless one,
// an owner of its own for a framed one.
void keep_out_of_taskbar(QWidget& window);

// Gives a top-level window the frame of a fixed dialog: a border and a title
// bar with the close button only, no resize handles, no minimise or maximise
// and no icon in the title bar, while the window keeps the application's
// icon for task switchers.
void make_fixed_dialog_frame(QWidget& window);
