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

// True in a Wayland session that offers XWayland, unless the user chose a
// platform: only on X11 can the trainers place their windows at given screen
// coordinates, draw the main window without a frame and keep windows out of
// the taskbar, which Wayland leaves to the compositor.
bool prefers_x11_under_wayland(const DisplayEnvironment& environment);

DisplayEnvironment current_display_environment();

// Makes Qt take the X11 platform where the rule above says so. Must run
// before the QApplication is created.
void choose_display_platform();
