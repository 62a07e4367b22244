#pragma once

class QWidget;

// Gives a top-level window the frame of a fixed dialog on X11: a border and a
// title bar with the close button only. Qt 6.4 always asks the window manager
// for resize handles and a window menu, and hands every window the
// application's icon; this rewrites the window's Motif hints to border and
// title, move and close, and removes its icon. Creates the native window; call
// it before the first show(). Does nothing where the platform is not X11.
void make_fixed_dialog_frame(QWidget& window);
