#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include <xcb/xcb.h>

#include "window_layout.h"

using BenchClock = std::chrono::steady_clock;

struct ScreenRect {
    int x;
    int y;
    int width;
    int height;
};

struct MappedWindow {
    xcb_window_t id;
    ScreenRect rect;  // on the screen
};

// The bench's own client of the X server on which the programs run: it sees
// their windows being mapped, reads pixels off the screen, and clicks through
// XTEST as a pointer device would. Nothing here runs inside the measured process.
class XScreen {
public:
    XScreen();  // connects to $DISPLAY; throws std::runtime_error when it cannot
    ~XScreen();
    XScreen(const XScreen&) = delete;
    XScreen& operator=(const XScreen&) = delete;

    // The next top-level window mapped after the last call, or nullopt at the deadline.
    std::optional<MappedWindow> wait_for_map(BenchClock::time_point deadline);
    // Whether override-redirect windows count as top-level windows: Qt maps only
    // its pop-ups so, but Wine without a window manager maps every window so.
    void count_override_redirect(bool count) { count_override_redirect_ = count; }
    // Polls the screen pixel at (x, y) until `accept` says yes; the time it did, or nullopt.
    template <typename Accept>
    std::optional<BenchClock::time_point> wait_for_pixel(int x, int y, Accept accept,
                                                         BenchClock::time_point deadline);
    Rgb pixel(int x, int y);

    // Waits until no top-level window is viewable, then forgets the queued events.
    bool wait_until_screen_is_empty(BenchClock::time_point deadline);

    void move_pointer(int x, int y);
    // Press and release of the left button where the pointer is; returns when
    // both have been written to the server.
    void click();
    // A round trip: everything sent so far has been handled by the server.
    void sync();

private:
    void pause_between_polls();

    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = 0;
    bool count_override_redirect_ = false;
};

template <typename Accept>
std::optional<BenchClock::time_point> XScreen::wait_for_pixel(int x, int y, Accept accept,
                                                              BenchClock::time_point deadline)
{
    while (BenchClock::now() < deadline) {
        const Rgb seen = pixel(x, y);
        const BenchClock::time_point when = BenchClock::now();
        if (accept(seen))
            return when;
        pause_between_polls();
    }
    return std::nullopt;
}
