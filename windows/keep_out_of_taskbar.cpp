#include "keep_out_of_taskbar.h"

#include "x11_window.h"

void keep_out_of_taskbar(QWidget& widget)
{
    const X11Window window = X11Window::of(widget);
    if (!window)
        return;
    const xcb_atom_t state = window.atom("_NET_WM_STATE");
    const xcb_atom_t skip_taskbar = window.atom("_NET_WM_STATE_SKIP_TASKBAR");
    if (state == XCB_ATOM_NONE || skip_taskbar == XCB_ATOM_NONE)
        return;
    // Appended, so that states Qt has set already stay; Qt merges it into what it writes at show().
    xcb_change_property(window.connection, XCB_PROP_MODE_APPEND, window.id, state, XCB_ATOM_ATOM, 32, 1,
                        &skip_taskbar);
    xcb_flush(window.connection);
}
