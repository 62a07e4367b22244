#include "screen_check.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include <QCoreApplication>
#include <QLibraryInfo>
#include <xcb/xcb.h>

#include "display_platform.h"

namespace {

constexpr std::string_view what_to_do_ru = "запустите программу в графическом сеансе рабочего стола";
constexpr std::string_view what_to_do_en = "start the program in a graphical desktop session";

// An X server whose last client leaves resets itself and drops the
// connections that arrive meanwhile, which could be Qt's. So the probe stays
// connected until Qt has its own connection, as it has once the constructor of
// the QApplication calls the pre-routines.
xcb_connection_t* probe_connection = nullptr;

void release_probe_connection()
{
    xcb_disconnect(probe_connection);
    probe_connection = nullptr;
}

bool x11_display_answers(const std::string& display)
{
    probe_connection = xcb_connect(display.c_str(), nullptr);
    const bool answers = xcb_connection_has_error(probe_connection) == 0;
    if (answers)
        qAddPreRoutine(release_probe_connection);
    else
        release_probe_connection();
    return answers;
}

// Qt's own Wayland platform, where it is installed, needs no XWayland.
bool qt_has_wayland_platform()
{
    const std::filesystem::path platforms =
        QLibraryInfo::path(QLibraryInfo::PluginsPath).toStdString() + "/platforms";
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(platforms, error))
        if (entry.path().filename().string().starts_with("libqwayland"))
            return true;
    return false;
}

bool screen_is_there(const DisplayPlan& plan, const DisplayEnvironment& environment)
{
    switch (plan.check) {
    case ScreenCheck::none: return true;
    case ScreenCheck::x11_display: return x11_display_answers(environment.display);
    case ScreenCheck::display_not_set: return false;
    case ScreenCheck::wayland_without_xwayland: return qt_has_wayland_platform();
    }
    return true;
}

// program: the file name the program was started by; display: DISPLAY.
std::string no_screen_message(std::string_view program, ScreenCheck missing, std::string_view display)
{
    std::string ru;
    std::string en;
    switch (missing) {
    case ScreenCheck::none: return {};
    case ScreenCheck::x11_display:
        ru = "экран " + std::string(display) + " (DISPLAY) не отвечает; " + std::string(what_to_do_ru);
        en = "the display " + std::string(display) + " (DISPLAY) does not answer; " + std::string(what_to_do_en);
        break;
    case ScreenCheck::display_not_set:
        ru = "нет экрана: DISPLAY не задан; " + std::string(what_to_do_ru);
        en = "no screen: DISPLAY is not set; " + std::string(what_to_do_en);
        break;
    case ScreenCheck::wayland_without_xwayland:
        ru = "в сеансе Wayland нет XWayland (DISPLAY не задан); установите XWayland или войдите в сеанс X11";
        en = "the Wayland session has no XWayland (DISPLAY is not set); install XWayland or log in to an X11 session";
        break;
    }
    const std::string line = ru + " / " + en;
    return program.empty() ? line : std::string(program) + ": " + line;
}

}  // namespace

bool ensure_screen(const char* program_path)
{
    const DisplayPlan plan = choose_display_platform();
    const DisplayEnvironment environment = current_display_environment();
    if (screen_is_there(plan, environment))
        return true;
    const std::string program = program_path ? std::filesystem::path(program_path).filename().string() : "";
    std::fprintf(stderr, "%s\n", no_screen_message(program, plan.check, environment.display).c_str());
    return false;
}
