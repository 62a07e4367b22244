// The web side of the window hints: Qt draws the windows' frames itself, and
// there is no taskbar.
#include "window_hints.h"

#include <QIcon>
#include <QPixmap>
#include <QWindow>

void keep_out_of_taskbar(QWindow&) {}

// Qt's web title bar draws the close button only for a window with a window
// menu, and with it the window's icon; a clear icon leaves the title and the
// close button.
Qt::WindowFlags fixed_dialog_frame_flags(Qt::WindowFlags flags) { return flags | Qt::WindowSystemMenuHint; }

void make_fixed_dialog_frame(QWindow& window)
{
    QPixmap clear(16, 16);
    clear.fill(Qt::transparent);
    window.setIcon(QIcon(clear));
}
