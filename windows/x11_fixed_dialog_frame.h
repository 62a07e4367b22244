#pragma once

class QWidget;

// Gives a top-level window the frame of a fixed dialog on X11: a border and a
// title bar with the close button only. Qt 6.4 always asks the window manager
// for resize handles and a window menu; this rewrites the window's Motif hints
// to border and title, move and close. Without the window menu, a window
// manager that honours the hints (xfwm4 does) shows no icon in the title bar,
// while the window keeps the application's icon for task switchers. Creates
// the native window; call it before the first show(). Does nothing where the
// platform is not X11.
void make_fixed_dialog_frame(QWidget& window);
