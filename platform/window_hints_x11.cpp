// The X11 side of the window hints: properties that window managers read.
#include "window_hints.h"

#include <cstdint>

#include "x11_window.h"

namespace {

// The layout of _MOTIF_WM_HINTS and the bits used here, as window managers read them.
struct MotifWmHints {
    std::uint32_t flags;
    std::uint32_t functions;
    std::uint32_t decorations;
    std::int32_t input_mode;
    std::uint32_t status;
};
constexpr std::uint32_t hints_functions = 1u << 0;
constexpr std::uint32_t hints_decorations = 1u << 1;
constexpr std::uint32_t function_move = 1u << 2;
constexpr std::uint32_t function_close = 1u << 5;
constexpr std::uint32_t decoration_border = 1u << 1;
constexpr std::uint32_t decoration_title = 1u << 3;

}  // namespace

void keep_out_of_taskbar(QWindow& native)
{
    const X11Window window = X11Window::of(native);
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

// The window manager draws the frame as the Motif hints ask; the window stays
// an ordinary one (see windows/form2.cpp).
Qt::WindowFlags fixed_dialog_frame_flags(Qt::WindowFlags flags) { return flags; }

void make_fixed_dialog_frame(QWindow& native)
{
    // Qt 6.4 always asks the window manager for resize handles and a window
    // menu; the Motif hints are rewritten to border and title, move and close.
    // Without the window menu a window manager that honours the hints (xfwm4
    // does) shows no icon in the title bar. Qt writes its own hints when it
    // creates the native window, and not again unless the window flags change.
    const X11Window window = X11Window::of(native);
    if (!window)
        return;
    const xcb_atom_t motif = window.atom("_MOTIF_WM_HINTS");
    if (motif != XCB_ATOM_NONE) {
        const MotifWmHints hints{hints_functions | hints_decorations, function_move | function_close,
                                 decoration_border | decoration_title, 0, 0};
        xcb_change_property(window.connection, XCB_PROP_MODE_REPLACE, window.id, motif, motif, 32, 5, &hints);
    }
    xcb_flush(window.connection);
}
