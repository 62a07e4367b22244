#include "x11_fixed_dialog_frame.h"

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

void make_fixed_dialog_frame(QWidget& widget)
{
    // Qt writes its own hints when it creates the native window, and not
    // again unless the window flags change.
    const X11Window window = X11Window::of(widget);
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
