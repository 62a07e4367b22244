/*
 * Decides from four environment variables whether to put Qt on X11 and which screen check must
 * follow. plan_display depends only on the values passed in; choose_display_platform feeds it the
 * real environment and writes the choice back.
 */
#include "display_platform.h"

#include <QByteArray>
#include <QtGlobal>

namespace {

// "xcb", or "xcb:" with options for the plugin.
bool names_x11(const std::string& platform) { return platform == "xcb" || platform.starts_with("xcb:"); }

}  // namespace

DisplayPlan plan_display(const DisplayEnvironment& environment)
{
    const bool has_display = !environment.display.empty();
    if (!environment.qt_qpa_platform.empty()) {
        if (!names_x11(environment.qt_qpa_platform))
            return {false, ScreenCheck::none};
        return {false, has_display ? ScreenCheck::x11_display : ScreenCheck::display_not_set};
    }
    // Either sign is enough: WAYLAND_DISPLAY=wayland-0 with DISPLAY=:0 gives {true, x11_display}
    // even if XDG_SESSION_TYPE is empty.
    const bool wayland_session =
        environment.xdg_session_type == "wayland" || !environment.wayland_display.empty();
    if (wayland_session)
        return has_display ? DisplayPlan{true, ScreenCheck::x11_display}
                           : DisplayPlan{false, ScreenCheck::wayland_without_xwayland};
    return {false, has_display ? ScreenCheck::x11_display : ScreenCheck::display_not_set};
}

DisplayEnvironment current_display_environment()
{
    auto read = [](const char* name) { return qgetenv(name).toStdString(); };
    return {read("QT_QPA_PLATFORM"), read("XDG_SESSION_TYPE"), read("WAYLAND_DISPLAY"), read("DISPLAY")};
}

DisplayPlan choose_display_platform()
{
    const DisplayPlan plan = plan_display(current_display_environment());
    // Once this is written, a second call takes the branch for a preset platform: use_x11 is then
    // false, the check still x11_display.
    if (plan.use_x11)
        qputenv("QT_QPA_PLATFORM", "xcb");
    return plan;
}
