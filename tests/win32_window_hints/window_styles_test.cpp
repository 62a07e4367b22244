// The three windows of each trainer as Windows keeps them: the main window
// without a frame and out of the taskbar, the rules window with a fixed
// dialog frame (title and close button, no icon, no minimise or maximise) and
// out of the taskbar, the scratchpad in the taskbar with icon, minimise,
// maximise and close; each client area where the layout puts it.
#include <ostream>

#include <QApplication>
#include <QRect>
#include <QWidget>

#include <gtest/gtest.h>

#include <windows.h>

#include "form1.h"
#include "form2.h"
#include "form3.h"
#include "profiles.h"
#include "twips.h"

// A failed comparison of places says where the window is.
void PrintTo(const QRect& rect, std::ostream* out)
{
    *out << rect.x() << ',' << rect.y() << ' ' << rect.width() << 'x' << rect.height();
}

namespace {

struct NativeWindow {
    HWND handle;

    explicit NativeWindow(QWidget& widget) : handle(reinterpret_cast<HWND>(widget.winId())) {}

    LONG_PTR style() const { return GetWindowLongPtrW(handle, GWL_STYLE); }
    LONG_PTR ex_style() const { return GetWindowLongPtrW(handle, GWL_EXSTYLE); }
    bool has_style(LONG_PTR bits) const { return (style() & bits) == bits; }
    bool has_any_style(LONG_PTR bits) const { return (style() & bits) != 0; }

    // The shell's rule for a taskbar button: an unowned window that is no
    // tool window, or any window marked as an application window.
    bool in_taskbar() const
    {
        if (ex_style() & WS_EX_APPWINDOW)
            return true;
        return GetWindow(handle, GW_OWNER) == nullptr && !(ex_style() & WS_EX_TOOLWINDOW);
    }

    // Windows draws the window's own small icon, else its class's.
    bool has_icon() const
    {
        return SendMessageW(handle, WM_GETICON, ICON_SMALL, 0) != 0 ||
               SendMessageW(handle, WM_GETICON, ICON_BIG, 0) != 0 ||
               GetClassLongPtrW(handle, GCLP_HICONSM) != 0 || GetClassLongPtrW(handle, GCLP_HICON) != 0;
    }

    // The client area in screen pixels.
    QRect client_area() const
    {
        RECT client{};
        GetClientRect(handle, &client);
        POINT origin{0, 0};
        ClientToScreen(handle, &origin);
        return {int(origin.x), int(origin.y), int(client.right), int(client.bottom)};
    }
};

// Where a layout's place lands on the screen, in the screen's own pixels.
QRect on_screen(const QWidget& window, TwipRect place)
{
    const QRect pixels = twips_to_pixels(place);
    const qreal ratio = window.devicePixelRatioF();
    return {qRound(pixels.x() * ratio), qRound(pixels.y() * ratio), qRound(pixels.width() * ratio),
            qRound(pixels.height() * ratio)};
}

void show_and_settle(QWidget& window)
{
    window.show();
    QCoreApplication::processEvents();
}

struct Program {
    const char* name;
    const TrainerProfile& (*profile)();
};

void PrintTo(const Program& program, std::ostream* out) { *out << program.name; }

class TrainerWindowsOnWindows : public testing::TestWithParam<Program> {
protected:
    const TrainerProfile& profile() const { return GetParam().profile(); }
};

TEST_P(TrainerWindowsOnWindows, MainWindowHasNoFrameAndNoTaskbarButtonAtItsPlace)
{
    Form1 window(profile());
    show_and_settle(window);
    const NativeWindow native(window);
    EXPECT_FALSE(native.has_any_style(WS_CAPTION | WS_THICKFRAME | WS_BORDER | WS_DLGFRAME));
    EXPECT_FALSE(native.in_taskbar());
    EXPECT_EQ(native.client_area(), on_screen(window, profile().main_window->place));
}

TEST_P(TrainerWindowsOnWindows, RulesWindowHasAFixedDialogFrameWithoutIconOutOfTheTaskbar)
{
    auto* window = new Form2(*profile().rules_window, *profile().rules_picture);  // deletes itself on close
    show_and_settle(*window);
    const NativeWindow native(*window);
    EXPECT_TRUE(native.has_style(WS_CAPTION | WS_SYSMENU)) << "a title and the close button";
    EXPECT_FALSE(native.has_any_style(WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME));
    EXPECT_TRUE(native.ex_style() & WS_EX_DLGMODALFRAME);
    EXPECT_FALSE(native.has_icon());
    EXPECT_FALSE(native.in_taskbar());
    EXPECT_EQ(native.client_area(), on_screen(*window, profile().rules_window->client_area));
    window->close();
}

TEST_P(TrainerWindowsOnWindows, ScratchpadIsAnOrdinaryWindowInTheTaskbarWithTheIcon)
{
    auto* window = new Form3(*profile().scratchpad);  // deletes itself on close
    show_and_settle(*window);
    const NativeWindow native(*window);
    EXPECT_TRUE(native.has_style(WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME));
    EXPECT_TRUE(native.has_icon());
    EXPECT_TRUE(native.in_taskbar());
    EXPECT_EQ(native.client_area(), on_screen(*window, profile().scratchpad->client_area));
    window->close();
}

INSTANTIATE_TEST_SUITE_P(Programs, TrainerWindowsOnWindows,
                         testing::Values(Program{"radix_quiz_1", radix_quiz_1_profile},
                                         Program{"radix_quiz_2", radix_quiz_2_profile},
                                         Program{"radix_quiz_3", radix_quiz_3_profile}),
                         [](const testing::TestParamInfo<Program>& info) { return info.param.name; });

}  // namespace
