#pragma once

#include <string>

// The variables of the environment that decide which windowing platform Qt
// takes; an unset variable reads as empty.
struct DisplayEnvironment {
    std::string qt_qpa_platform;
    std::string xdg_session_type;
    std::string wayland_display;
    std::string display;
};

// What has to be there before Qt may start, which aborts the program when
// its platform finds no screen.
enum class ScreenCheck {
    none,                      // the user chose a platform: Qt's own business
    x11_display,               // the X server named by DISPLAY must answer
    display_not_set,           // X11 is wanted but DISPLAY names no server
    wayland_without_xwayland,  // a Wayland session that offers no X11
};

struct DisplayPlan {
    bool use_x11;  // set QT_QPA_PLATFORM=xcb before Qt reads it
    ScreenCheck check;
};

// Under Wayland the trainers take XWayland where it is offered, unless the
// user chose a platform: only on X11 can they place their windows at given
// screen coordinates, draw the main window without a frame and keep windows
// out of the taskbar, which Wayland leaves to the compositor. Without a choice
// of the user Qt takes X11 everywhere else too.
DisplayPlan plan_display(const DisplayEnvironment& environment);

DisplayEnvironment current_display_environment();

// Makes Qt take the X11 platform where the plan says so and returns the plan.
// Must run before the QApplication is created.
DisplayPlan choose_display_platform();
