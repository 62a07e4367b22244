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
    bool x11;
};

void PrintTo(const PlatformCase& c, std::ostream* out) { *out << c.name; }

const PlatformCase platform_cases[] = {
    {"wayland_session_with_xwayland", {"", "wayland", "wayland-0", ":0"}, true},
    {"wayland_display_without_session_type", {"", "", "wayland-1", ":1"}, true},
    {"session_type_without_wayland_display", {"", "wayland", "", ":0"}, true},
    {"wayland_without_xwayland", {"", "wayland", "wayland-0", ""}, false},
    {"user_chose_wayland", {"wayland", "wayland", "wayland-0", ":0"}, false},
    {"user_chose_offscreen", {"offscreen", "wayland", "wayland-0", ":0"}, false},
    {"x11_session", {"", "x11", "", ":0"}, false},
    {"no_display_at_all", {"", "tty", "", ""}, false},
};

class PlatformChoice : public testing::TestWithParam<PlatformCase> {};

TEST_P(PlatformChoice, X11OnlyUnderWaylandWithXWaylandAndNoChoiceOfTheUser)
{
    EXPECT_EQ(prefers_x11_under_wayland(GetParam().environment), GetParam().x11);
}

INSTANTIATE_TEST_SUITE_P(Environments, PlatformChoice, testing::ValuesIn(platform_cases),
                         [](const auto& info) { return std::string(info.param.name); });

// Sets variables for one test and puts the old values back.
class ScopedEnvironment {
public:
    void set(const char* name, const char* value)
    {
        saved_.push_back({name, qEnvironmentVariableIsSet(name), qgetenv(name)});
        if (value)
            qputenv(name, value);
        else
            qunsetenv(name);
    }
    ~ScopedEnvironment()
    {
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->was_set)
                qputenv(it->name, it->value);
            else
                qunsetenv(it->name);
        }
    }

private:
    struct Saved {
        const char* name;
        bool was_set;
        QByteArray value;
    };
    std::vector<Saved> saved_;
};

TEST(PlatformChoiceAtStartUp, WaylandSessionGetsXcbFromTheEnvironment)
{
    ScopedEnvironment environment;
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
