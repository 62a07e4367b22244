#pragma once

class QWidget;

// Adds _NET_WM_STATE_SKIP_TASKBAR to a top-level window's state, which Qt 6.4
// has no call for. Creates the native window; call it before the first show(),
// since the window manager reads the state when the window maps. Does nothing
// where the platform is not X11.
void keep_out_of_taskbar(QWidget& window);
