#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "x_screen.h"

struct TrainerProfile;

// One start of a program, measured from outside it.
struct TrialResult {
    double start_up_ms = 0;        // from exec until the window's green is on the screen
    double start_up_cpu_ms = 0;    // CPU time the program had used by then
    double peak_resident_mib = 0;  // VmHWM once painted and settled
    // Trainers only: from the click on the button until the side window is painted.
    std::optional<double> rules_ms;
    std::optional<double> scratchpad_ms;
};

struct TrialSettings {
    std::chrono::milliseconds settle{300};
    std::chrono::seconds start_up_timeout{20};
    std::chrono::seconds side_window_timeout{10};
};

// The main window of a program just started, once its background is on the screen.
struct PaintedWindow {
    MappedWindow window;
    BenchClock::time_point painted;
};

// Waits for the first window mapped from now on and for a corner of it that
// no control covers to show the layout's background colour. Throws
// std::runtime_error at the deadline.
PaintedWindow wait_for_painted_main_window(XScreen& screen, const MainWindowLayout& layout, const std::string& what,
                                           BenchClock::time_point deadline);

// Starts `command`, waits for its main window (placed and coloured as the
// layout's main window), and, when `side_windows` is set, opens the rules
// window and then the scratchpad by clicking their buttons. The program is
// ended and its windows gone when this returns. Throws std::runtime_error
// when a window does not appear in time.
TrialResult run_trial(XScreen& screen, const std::vector<std::string>& command, const TrainerProfile& layout_of,
                      bool side_windows, const TrialSettings& settings);
