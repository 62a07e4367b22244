/*
 * Gives raw xcb calls the connection and window id behind a QWindow and looks up atoms on that
 * connection; atom() uses the connection unchecked, so of() must first have returned a non-empty
 * window.
 */
#include "x11_window.h"

#include <QGuiApplication>
#include <QWindow>

#include <cstdint>
#include <cstdlib>
#include <cstring>

X11Window X11Window::of(QWindow& window)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return {nullptr, 0};
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return {nullptr, 0};
    return {x11->connection(), static_cast<xcb_window_t>(window.winId())};
}

xcb_atom_t X11Window::atom(const char* name) const
{
    // The 0 lets the server create an unknown name, so XCB_ATOM_NONE below stands for a missing
    // reply.
    const auto cookie = xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t found = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return found;
}
