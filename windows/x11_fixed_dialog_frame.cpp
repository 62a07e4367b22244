#include "x11_fixed_dialog_frame.h"

#include <QGuiApplication>
#include <QWidget>

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include <xcb/xcb.h>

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

xcb_atom_t intern_atom(xcb_connection_t* connection, const char* name)
{
    const auto cookie = xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

}  // namespace

void make_fixed_dialog_frame(QWidget& window)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    xcb_connection_t* connection = x11->connection();
    // Qt writes its own hints and the icon when it creates the native window,
    // and not again unless the window flags or the icon change.
    const auto id = static_cast<xcb_window_t>(window.winId());

    const xcb_atom_t motif = intern_atom(connection, "_MOTIF_WM_HINTS");
    if (motif != XCB_ATOM_NONE) {
        const MotifWmHints hints{hints_functions | hints_decorations, function_move | function_close,
                                 decoration_border | decoration_title, 0, 0};
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, motif, motif, 32, 5, &hints);
    }
    const xcb_atom_t icon = intern_atom(connection, "_NET_WM_ICON");
    if (icon != XCB_ATOM_NONE)
        xcb_delete_property(connection, id, icon);
    xcb_flush(connection);
}
