#include "trial.h"

#include <algorithm>
#include <stdexcept>
#include <thread>

#include "process.h"
#include "rules_picture.h"
#include "trainer_profile.h"
#include "window_layout.h"

namespace {

ScreenRect pixels(const TwipRect& rect)
{
    return {twips_to_pixels(rect.left), twips_to_pixels(rect.top), twips_to_pixels(rect.width),
            twips_to_pixels(rect.height)};
}

double ms_between(BenchClock::time_point from, BenchClock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

bool near(std::uint8_t seen, std::uint8_t paper, int depth)
{
    return seen <= paper && seen >= paper - depth;
}

// The click is timed from just before the press is sent; the pointer is
// already on the button, so its hover repaint is not part of the time. The
// spot is read where the layout puts the side window's client area: a frame
// drawn inside the X window (Wine's) moves the window, not the client area.
template <typename Accept>
double time_side_window(XScreen& screen, const ScreenRect& main_window, const ControlSpec& button,
                        const TwipRect& client_area, int spot_x, int spot_y, Accept accept,
                        const TrialSettings& settings, const char* what)
{
    const ScreenRect place = pixels(button.place);
    screen.move_pointer(main_window.x + place.x + place.width / 2, main_window.y + place.y + place.height / 2);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));  // time for the hover repaint
    const auto clicked = BenchClock::now();
    screen.click();
    const auto deadline = clicked + settings.side_window_timeout;
    const auto window = screen.wait_for_map(deadline);
    if (!window)
        throw std::runtime_error(std::string("no ") + what + " was mapped after the click");
    const ScreenRect client = pixels(client_area);
    const auto painted = screen.wait_for_pixel(client.x + spot_x, client.y + spot_y, accept, deadline);
    if (!painted)
        throw std::runtime_error(std::string("the ") + what + " was mapped but never painted");
    return ms_between(clicked, *painted);
}

}  // namespace

PaintedWindow wait_for_painted_main_window(XScreen& screen, const MainWindowLayout& layout, const std::string& what,
                                           BenchClock::time_point deadline)
{
    const auto window = screen.wait_for_map(deadline);
    if (!window)
        throw std::runtime_error(what + " mapped no window");
    // A corner that no control covers, in the trainers and in the floor alike.
    const Rgb background = layout.background;
    const auto painted = screen.wait_for_pixel(window->rect.x + 4, window->rect.y + 4,
                                               [background](Rgb seen) { return seen == background; }, deadline);
    if (!painted)
        throw std::runtime_error(what + " mapped its window but never painted it");
    return {*window, *painted};
}

TrialResult run_trial(XScreen& screen, const std::vector<std::string>& command, const TrainerProfile& layout_of,
                      bool side_windows, const TrialSettings& settings)
{
    TrialResult result;
    const MainWindowLayout& layout = *layout_of.main_window;
    const auto started = BenchClock::now();
    Process process(command);
    const auto deadline = started + settings.start_up_timeout;

    const PaintedWindow main = wait_for_painted_main_window(screen, layout, command.front(), deadline);
    result.start_up_ms = ms_between(started, main.painted);
    result.start_up_cpu_ms = static_cast<double>(process.cpu_time_ns()) / 1e6;

    std::this_thread::sleep_for(settings.settle);
    result.peak_resident_mib = static_cast<double>(process.peak_resident_kib()) / 1024.0;

    if (side_windows) {
        // The picture's top-left corner is bare paper in every picture.
        const PaperTexture paper = layout_of.rules_picture->paper;
        result.rules_ms = time_side_window(
            screen, main.window.rect, control_spec(layout.controls, Control::Command5),
            layout_of.rules_window->client_area, 1, 1,
            [paper](Rgb seen) {
                return near(seen.red, paper.paper.red, paper.depth) && near(seen.green, paper.paper.green, paper.depth)
                       && near(seen.blue, paper.paper.blue, paper.depth);
            },
            settings, "rules window");
        // Well inside the text box, away from the cursor at its top-left.
        const ScreenRect box = pixels(layout_of.scratchpad->text_box);
        const ScreenRect client = pixels(layout_of.scratchpad->client_area);
        const int spot_x = box.x + box.width * 3 / 4;
        const int spot_y = box.y + std::min(box.height, client.height - box.y) / 2;
        result.scratchpad_ms = time_side_window(
            screen, main.window.rect, control_spec(layout.controls, Control::Command6),
            layout_of.scratchpad->client_area, spot_x, spot_y,
            [](Rgb seen) { return seen == Rgb{255, 255, 255}; }, settings, "scratchpad");
    }

    process.terminate();
    if (!screen.wait_until_screen_is_empty(BenchClock::now() + settings.start_up_timeout))
        throw std::runtime_error("windows of " + command.front() + " stayed on the screen after it ended");
    return result;
}
