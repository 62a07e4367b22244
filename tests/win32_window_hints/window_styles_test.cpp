// The three windows of each trainer as Windows keeps them: the main window
// without a frame and out of the taskbar, the rules window with a fixed
// dialog frame (title and close button, no icon, no minimise or maximise) and
// out of the taskbar, the scratchpad in the taskbar with icon, minimise,
// maximise and close; each client area where the layout puts it. And each
// program file with the trainers' icon.
#include <ostream>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QRect>
#include <QWidget>

#include <gtest/gtest.h>

#include <windows.h>

#include "form1.h"
#include "form2.h"
#include "form3.h"
#include "qt_printers.h"
#include "trainers.h"
#include "trainer_icon.h"
#include "twips.h"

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

// A program file beside the tests, in the build's one folder of programs.
QString beside_this_program(const Trainer& trainer)
{
    wchar_t own[MAX_PATH];
    GetModuleFileNameW(nullptr, own, MAX_PATH);
    const QString file = QString::fromUtf8(trainer.program) + QLatin1String(".exe");
    return QDir::toNativeSeparators(QFileInfo(QString::fromWCharArray(own)).dir().filePath(file));
}

class TrainerWindowsOnWindows : public testing::TestWithParam<Trainer> {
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

// Explorer and the Start menu show the program file's first icon; Qt gives
// the one named IDI_ICON1 to its window classes.
TEST_P(TrainerWindowsOnWindows, ProgramFileCarriesTheIconTheWindowsShow)
{
    const std::wstring path = beside_this_program(GetParam()).toStdWString();
    const HMODULE program =
        LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_NE(program, nullptr) << GetParam().program << ".exe";
    const auto icon = static_cast<HICON>(LoadImageW(program, L"IDI_ICON1", IMAGE_ICON, 48, 48, LR_DEFAULTCOLOR));
    ASSERT_NE(icon, nullptr) << "no 48 x 48 icon IDI_ICON1 in " << GetParam().program << ".exe";
    const QImage carried = QImage::fromHICON(icon).convertToFormat(QImage::Format_ARGB32);
    DestroyIcon(icon);
    FreeLibrary(program);
    const QImage shown = trainer_icon().pixmap(QSize(48, 48), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(carried.size(), QSize(48, 48));
    EXPECT_TRUE(carried == shown) << "the program file's icon is not the one its windows show";
}

INSTANTIATE_TEST_SUITE_P(Programs, TrainerWindowsOnWindows,
                         testing::ValuesIn(trainers()), trainer_test_name);

}  // namespace
