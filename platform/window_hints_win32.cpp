// The Windows side of the window hints: window styles, owners and icons as
// Windows keeps them.
#include "window_hints.h"

#include <QEvent>
#include <QRect>
#include <QVariant>
#include <QWindow>

#include <windows.h>

namespace {

HWND handle_of(QWindow& window)
{
    return reinterpret_cast<HWND>(window.winId());
}

// Windows gives a window with an owner no taskbar button, and Qt makes a
// window's transient parent its owner each time it shows the window. An owner
// of each framed window's own stands in: shown beneath it while it is shown,
// transparent, a pixel large and out of the taskbar itself. Qt counts a
// window with a transient parent as secondary, whose closing never ends the
// program; the owner counts in its place, so the program still ends when its
// last window closes, as it does where the window has no owner.
class StandInOwner : public QObject {
public:
    explicit StandInOwner(QWindow& owned) : QObject(&owned)
    {
        owner_.setFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus |
                        Qt::WindowTransparentForInput);
        owner_.setProperty("_q_showWithoutActivating", true);
        owner_.setOpacity(0);
        owned.setTransientParent(&owner_);
        owned.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A window hears of its showing before Qt shows the native one.
        if (event->type() == QEvent::Show) {
            const QRect client = static_cast<QWindow*>(watched)->geometry();
            owner_.setGeometry(client.x(), client.y(), 1, 1);  // an owned window stays above its owner
            owner_.show();
        } else if (event->type() == QEvent::Hide) {
            owner_.close();
        }
        return false;
    }

private:
    QWindow owner_;
};

}  // namespace

void keep_out_of_taskbar(QWindow& native)
{
    const HWND window = handle_of(native);
    if (native.flags() & Qt::FramelessWindowHint) {
        // A window without a title bar loses nothing as a tool window, and it
        // stays a primary window for Qt: closing it still ends the program,
        // which an owned window would not.
        const LONG_PTR style = GetWindowLongPtrW(window, GWL_EXSTYLE);
        SetWindowLongPtrW(window, GWL_EXSTYLE, (style | WS_EX_TOOLWINDOW) & ~LONG_PTR{WS_EX_APPWINDOW});
    } else {
        // A tool window's title bar would be the small one; an owned window keeps its frame.
        new StandInOwner(native);
    }
}

Qt::WindowFlags fixed_dialog_frame_flags(Qt::WindowFlags flags)
{
    // Qt gives a dialog whose flags ask for a close button and no system
    // menu the modal-frame edge, a window class without the program's icon
    // and a title bar with the close button alone; with the fixed-size hint,
    // the thin border of a dialog and no resize handles. (Any other window
    // type with a close button gets the system menu, and with it the icon.)
    // Windows keeps the window class a native window was made with, so these
    // must be the flags it is made with.
    const Qt::WindowFlags hints = flags & ~(Qt::WindowType_Mask | Qt::WindowSystemMenuHint);
    return hints | Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint;
}

void make_fixed_dialog_frame(QWindow& native)
{
    // Qt still hands the native window the application's icon when it
    // creates it, and not again unless an icon changes: that one is taken
    // away, since Windows draws an icon a window has of its own.
    const HWND window = handle_of(native);
    SendMessageW(window, WM_SETICON, ICON_SMALL, 0);
    SendMessageW(window, WM_SETICON, ICON_BIG, 0);
}
