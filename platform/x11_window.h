#pragma once

#include <xcb/xcb.h>

class QWindow;

// The X11 side of a top-level window, for the few window-manager hints that
// Qt 6.4 has no call for.
struct X11Window {
    xcb_connection_t* connection;
    xcb_window_t id;

    // Creates the native window. Empty (connection nullptr) where the platform is not X11.
    static X11Window of(QWindow& window);

    explicit operator bool() const { return connection != nullptr; }
    xcb_atom_t atom(const char* name) const;  // XCB_ATOM_NONE if the server has none
};
