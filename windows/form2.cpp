#include "form2.h"

#include <QPainter>
#include <QShortcut>

#include "native_window.h"
#include "picture_painter.h"
#include "twips.h"
#include "window_hints.h"
#include "window_layout.h"

// A title and a close button, nothing else: no icon in the title bar, no
// minimise, no maximise. Where the window system draws such a frame only for
// a dialog (Windows), fixed_dialog_frame_flags() makes the window one.
// Elsewhere an ordinary window rather than a Qt::Dialog: Qt makes an
// ownerless dialog transient for the whole program on X11, and the window
// manager would then keep it above the main window, which a click must bring
// to the front.
// openbox ignores the Motif functions for its buttons and still offers to
// minimise it; "Правила" brings it back. The toolbar window type would take
// minimise and maximise away there, but only without the window group, or
// openbox keeps the window above the main window, and xfwm4 would then leave
// it out of the pager too; so it stays an ordinary window.
constexpr Qt::WindowFlags rules_window_flags =
    Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

Form2::Form2(const RulesWindowLayout& layout, const RulesPicture& picture)
    : QWidget(nullptr, fixed_dialog_frame_flags(rules_window_flags)), picture_(rules_picture_image(picture))
{
    setObjectName(QStringLiteral("Form2"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString::fromStdString(layout.title));
    // The picture is the whole window: a screen reader reads what it shows.
    setAccessibleDescription(QString::fromStdString(layout.picture_description));
    setAutoFillBackground(true);  // the palette's dialog colour beside the picture
    const QRect client = twips_to_pixels(layout.client_area);
    setFixedSize(client.size());
    setGeometry(client);  // a framed window's geometry is its client area
    QWindow& native = native_window(*this);
    make_fixed_dialog_frame(native);
    keep_out_of_taskbar(native);
    // Escape closes the window as its close button does.
    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);
}

void Form2::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), picture_);
}
