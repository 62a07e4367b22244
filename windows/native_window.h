#pragma once

#include <QWidget>
#include <QWindow>

// The native window of a top-level widget, made now if it is not there yet,
// for the window hints of platform/window_hints.h.
inline QWindow& native_window(QWidget& window)
{
    window.winId();
    return *window.windowHandle();
}
