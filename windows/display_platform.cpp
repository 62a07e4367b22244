/*
 * Reads the four variables and, when they describe a Wayland session that also has an X display,
 * puts xcb into QT_QPA_PLATFORM for Qt to find.
 */
#include "display_platform.h"

#include <QByteArray>
#include <QtGlobal>

bool prefers_x11_under_wayland(const DisplayEnvironment& environment)
{
    // Either sign is enough, so a session type left unset does not matter.
    const bool wayland_session =
        environment.xdg_session_type == "wayland" || !environment.wayland_display.empty();
    return environment.qt_qpa_platform.empty() && wayland_session && !environment.display.empty();
}

DisplayEnvironment current_display_environment()
{
    auto read = [](const char* name) { return qgetenv(name).toStdString(); };
    return {read("QT_QPA_PLATFORM"), read("XDG_SESSION_TYPE"), read("WAYLAND_DISPLAY"), read("DISPLAY")};
}

void choose_display_platform()
{
    if (prefers_x11_under_wayland(current_display_environment()))
        qputenv("QT_QPA_PLATFORM", "xcb");
}
