#pragma once

#include <Qt>

class QWindow;

// The window hints that Qt 6.4 has no call for, given in each window system's
// own terms (window_hints_x11.cpp, window_hints_win32.cpp), on the native
// window of a top-level window: a widget's windowHandle() once its winId()
// has made it. Call them before the first show(), since a window manager
// reads the hints when the window maps. The X11 side does nothing where Qt
// runs on another platform of its own (the tests' offscreen one).

// Keeps a top-level window out of the taskbar: on X11 the window state
// _NET_WM_STATE_SKIP_TASKBAR; on Windows a tool window for a frameless one,
// an owner of its own for a framed one.
void keep_out_of_taskbar(QWindow& window);

// The frame of a fixed dialog: a border and a title bar with the close button
// only, no resize handles, no minimise or maximise and no icon in the title
// bar, while the window keeps the application's icon for task switchers.
// Where the window system takes the frame from the kind of window (Windows),
// that is in the flags the window is made with, fixed_dialog_frame_flags() of
// the flags it would have; make_fixed_dialog_frame() does the rest on the
// native window.
Qt::WindowFlags fixed_dialog_frame_flags(Qt::WindowFlags flags);
void make_fixed_dialog_frame(QWindow& window);
