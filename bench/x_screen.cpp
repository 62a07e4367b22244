/*
 * Talks to the X server over one xcb connection to watch windows being mapped, read pixels and
 * send pointer input. The constructor subscribes to the root window's child events, which then
 * queue on the connection until wait_for_map takes them or wait_until_screen_is_empty discards
 * them. Requests are buffered, so the input methods push theirs out before returning.
 */
#include "x_screen.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <thread>

#include <poll.h>
#include <xcb/xtest.h>

namespace {

template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

// xcb allocates replies and events with malloc and leaves them to the caller, hence free as the
// deleter; a null reply is simply an empty pointer.
template <typename Reply>
ReplyPtr<Reply> owned(Reply* reply)
{
    return ReplyPtr<Reply>(reply, &std::free);
}

int remaining_ms(BenchClock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - BenchClock::now());
    // The cast drops fractions, so 0.4 ms left counts as 0 and becomes 1: poll sleeps instead of
    // spinning. The result is 0 only once the deadline is a full millisecond past.
    return left.count() < 0 ? 0 : static_cast<int>(left.count()) + 1;
}

}  // namespace

XScreen::XScreen()
{
    connection_ = xcb_connect(nullptr, nullptr);
    // xcb_connect returns a connection object even on failure, so the error has to be asked for.
    if (xcb_connection_has_error(connection_))
        throw std::runtime_error("cannot connect to the X server named by DISPLAY");
    const xcb_setup_t* setup = xcb_get_setup(connection_);
    const xcb_screen_t* screen = xcb_setup_roots_iterator(setup).data;
    root_ = screen->root;
    // Pixels are read as 32-bit little-endian words with red in bits 16..23.
    if (screen->root_depth != 24 || setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST)
        throw std::runtime_error("the X server's screen must be 24 bits deep, least significant byte first");

    const auto xtest = owned(xcb_test_get_version_reply(connection_, xcb_test_get_version(connection_, 2, 2), nullptr));
    if (!xtest)
        throw std::runtime_error("the X server has no XTEST extension");

    // Every top-level window is a child of the root (there is no window manager).
    const std::uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &events);
    // The round trip puts the event mask in force before any program is started, so its first
    // window cannot be missed.
    sync();
}

XScreen::~XScreen() { xcb_disconnect(connection_); }

std::optional<MappedWindow> XScreen::wait_for_map(BenchClock::time_point deadline)
{
    for (;;) {
        while (xcb_generic_event_t* raw = xcb_poll_for_event(connection_)) {
            const auto event = owned(raw);
            // The top bit only marks events sent by another client; the rest is the type.
            if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY)
                continue;
            const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(raw);
            if (map->event != root_ || (map->override_redirect && !count_override_redirect_))
                continue;
            const auto geometry =
                owned(xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, map->window), nullptr));
            if (!geometry)
                continue;  // gone already
            // Wine's own helper windows (input method, clipboard) are one pixel.
            if (map->override_redirect && geometry->width <= 1 && geometry->height <= 1)
                continue;
            // The geometry is relative to the parent, here the root, so it is already in screen
            // coordinates.
            return MappedWindow{map->window, {geometry->x, geometry->y, geometry->width, geometry->height}};
        }
        // A null event means either an empty queue or a broken connection; this tells them apart.
        if (xcb_connection_has_error(connection_))
            throw std::runtime_error("lost the connection to the X server");
        const int wait = remaining_ms(deadline);
        if (wait == 0)
            return std::nullopt;
        // Sleeping on the socket is right only after the queue is drained: xcb may already have
        // read events into memory while waiting for a reply, and poll would not see those.
        pollfd descriptor{xcb_get_file_descriptor(connection_), POLLIN, 0};
        poll(&descriptor, 1, wait);
    }
}

Rgb XScreen::pixel(int x, int y)
{
    const auto cookie = xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, root_, static_cast<std::int16_t>(x),
                                      static_cast<std::int16_t>(y), 1, 1, ~0u);
    const auto image = owned(xcb_get_image_reply(connection_, cookie, nullptr));
    // A failed read, such as a spot off the screen, comes back as black.
    if (!image || xcb_get_image_data_length(image.get()) < 4)
        return Rgb{0, 0, 0};
    std::uint32_t word = 0;
    std::memcpy(&word, xcb_get_image_data(image.get()), sizeof word);
    // The word 0x00008000 gives red 0, green 128, blue 0.
    return Rgb{static_cast<std::uint8_t>(word >> 16), static_cast<std::uint8_t>(word >> 8),
               static_cast<std::uint8_t>(word)};
}

bool XScreen::wait_until_screen_is_empty(BenchClock::time_point deadline)
{
    for (;;) {
        bool any_viewable = false;
        const auto tree = owned(xcb_query_tree_reply(connection_, xcb_query_tree(connection_, root_), nullptr));
        if (tree) {
            const xcb_window_t* children = xcb_query_tree_children(tree.get());
            const int count = xcb_query_tree_children_length(tree.get());
            for (int i = 0; i < count && !any_viewable; ++i) {
                const auto attributes = owned(xcb_get_window_attributes_reply(
                    connection_, xcb_get_window_attributes(connection_, children[i]), nullptr));
                // A window destroyed since the tree was read has no attributes and counts as gone.
                any_viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
            }
        }
        if (!any_viewable)
            break;
        if (BenchClock::now() >= deadline)
            return false;
        pause_between_polls();
    }
    // Map events left in the queue would otherwise be taken for the next program's window.
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_))
        std::free(event);
    return true;
}

void XScreen::move_pointer(int x, int y)
{
    xcb_test_fake_input(connection_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root_, static_cast<std::int16_t>(x),
                        static_cast<std::int16_t>(y), 0);
    // The pointer has arrived when this returns, so a following click lands there.
    sync();
}

void XScreen::click()
{
    constexpr std::uint8_t left_button = 1;
    xcb_test_fake_input(connection_, XCB_BUTTON_PRESS, left_button, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_test_fake_input(connection_, XCB_BUTTON_RELEASE, left_button, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    // Without the flush the press could stay in the buffer while wait_for_map sleeps, as polling
    // for events sends nothing.
    xcb_flush(connection_);
}

void XScreen::sync()
{
    // The server handles a client's requests in order, so any reply proves the earlier ones done;
    // this request is a cheap one that has a reply.
    std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
}

// Short enough to see a paint within a fraction of a millisecond, long enough
// that the X server is not kept busy answering the bench instead of the program.
void XScreen::pause_between_polls() { std::this_thread::sleep_for(std::chrono::microseconds(200)); }
