// The web side of the window hints: Qt draws the windows' frames itself, and
// there is no taskbar.
#include "window_hints.h"

#include <QIcon>
#include <QPixmap>
#include <QWidget>

void keep_out_of_taskbar(QWidget&) {}

// Qt's web title bar draws the close button only for a window with a window
// menu, and with it the window's icon; a clear icon leaves the title and the
// close button.
void make_fixed_dialog_frame(QWidget& window)
{
    window.setWindowFlag(Qt::WindowSystemMenuHint);
    QPixmap clear(16, 16);
    clear.fill(Qt::transparent);
    window.setWindowIcon(QIcon(clear));
}
