/*
 * Checks the choice of Qt platform at two levels. A table feeds environments as plain values to
 * plan_display and compares both parts of the plan it returns, so those tests set no variables.
 * Two further tests set the real variables through ScopedEnvironment, call choose_display_platform
 * and read back QT_QPA_PLATFORM; the old values return when the guard goes out of scope.
 */
#include <ostream>
#include <string>
#include <vector>

#include <QByteArray>
#include <QtGlobal>

#include <gtest/gtest.h>

#include "display_platform.h"

namespace {

struct PlatformCase {
    const char* name;
    DisplayEnvironment environment;  // QT_QPA_PLATFORM, XDG_SESSION_TYPE, WAYLAND_DISPLAY, DISPLAY
    bool use_x11;
    ScreenCheck check;
};

void PrintTo(const PlatformCase& c, std::ostream* out) { *out << c.name; }

// use_x11 is expected only when QT_QPA_PLATFORM is empty, DISPLAY is set, and the session type is
// wayland or WAYLAND_DISPLAY is set. A platform the user named keeps it false, even xcb, though
// xcb still has its display checked; a list such as wayland;xcb gets no check.
const PlatformCase platform_cases[] = {
    {"wayland_session_with_xwayland", {"", "wayland", "wayland-0", ":0"}, true, ScreenCheck::x11_display},
    {"wayland_display_without_session_type", {"", "", "wayland-1", ":1"}, true, ScreenCheck::x11_display},
    {"session_type_without_wayland_display", {"", "wayland", "", ":0"}, true, ScreenCheck::x11_display},
    {"wayland_without_xwayland", {"", "wayland", "wayland-0", ""}, false, ScreenCheck::wayland_without_xwayland},
    {"user_chose_wayland", {"wayland", "wayland", "wayland-0", ":0"}, false, ScreenCheck::none},
    {"user_chose_offscreen", {"offscreen", "wayland", "wayland-0", ":0"}, false, ScreenCheck::none},
    {"user_chose_offscreen_without_display", {"offscreen", "", "", ""}, false, ScreenCheck::none},
    {"user_chose_a_list_of_platforms", {"wayland;xcb", "", "", ""}, false, ScreenCheck::none},
    {"user_chose_x11", {"xcb", "x11", "", ":0"}, false, ScreenCheck::x11_display},
    {"user_chose_x11_with_options", {"xcb:nograb", "", "", ""}, false, ScreenCheck::display_not_set},
    {"user_chose_x11_under_wayland_without_xwayland", {"xcb", "wayland", "wayland-0", ""}, false,
     ScreenCheck::display_not_set},
    {"x11_session", {"", "x11", "", ":0"}, false, ScreenCheck::x11_display},
    {"no_display_at_all", {"", "tty", "", ""}, false, ScreenCheck::display_not_set},
};

class PlatformChoice : public testing::TestWithParam<PlatformCase> {};

TEST_P(PlatformChoice, X11UnlessTheUserChoseAndTheScreenItNeeds)
{
    const DisplayPlan plan = plan_display(GetParam().environment);
    EXPECT_EQ(plan.use_x11, GetParam().use_x11);
    EXPECT_EQ(plan.check, GetParam().check);
}

INSTANTIATE_TEST_SUITE_P(Environments, PlatformChoice, testing::ValuesIn(platform_cases),
                         [](const auto& info) { return std::string(info.param.name); });

// Sets variables for one test and puts the old values back.
class ScopedEnvironment {
public:
    void set(const char* name, const char* value)
    {
        // The old state is taken before the change. was_set is kept apart because qgetenv gives an
        // empty array for an unset variable and for an empty one alike.
        saved_.push_back({name, qEnvironmentVariableIsSet(name), qgetenv(name)});
        if (value)
            qputenv(name, value);
        else
            qunsetenv(name);
    }
    ~ScopedEnvironment()
    {
        // Newest first: if a name was set twice, its first entry holds the value from before the
        // test and must be written last.
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->was_set)
                qputenv(it->name, it->value);
            else
                qunsetenv(it->name);
        }
    }

private:
    struct Saved {
        // Only the pointer is kept, so the name must outlive this object, as string literals do.
        const char* name;
        bool was_set;
        QByteArray value;
    };
    std::vector<Saved> saved_;
};

TEST(PlatformChoiceAtStartUp, WaylandSessionGetsXcbFromTheEnvironment)
{
    ScopedEnvironment environment;
    // An inherited value would count as the user's choice, so it is removed first.
    environment.set("QT_QPA_PLATFORM", nullptr);
    environment.set("XDG_SESSION_TYPE", "wayland");
    environment.set("WAYLAND_DISPLAY", "wayland-0");
    environment.set("DISPLAY", ":5");
    choose_display_platform();
    EXPECT_EQ(qgetenv("QT_QPA_PLATFORM"), "xcb");
}

TEST(PlatformChoiceAtStartUp, PlatformTheUserSetStays)
{
    ScopedEnvironment environment;
    environment.set("QT_QPA_PLATFORM", "wayland");
    environment.set("XDG_SESSION_TYPE", "wayland");
    environment.set("WAYLAND_DISPLAY", "wayland-0");
    environment.set("DISPLAY", ":5");
    choose_display_platform();
    EXPECT_EQ(qgetenv("QT_QPA_PLATFORM"), "wayland");
}

}  // namespace
