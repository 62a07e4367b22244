/*
 * Paints the icon in layers on an off-screen pixmap, then copies it out as an image.
 */
#include "trainer_icon_drawing.h"

#include <QFont>
#include <QPainter>
#include <QPixmap>

#include "qt_colour.h"
#include "trainer_icon_pixels.h"
#include "window_colours.h"
#include "window_font.h"

QImage draw_trainer_icon()
{
    constexpr int size = trainer_icon_size;
    QPixmap pixmap(size, size);
    pixmap.fill(to_qcolor(window_colour::window_green));
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 2));
    // The 2-pixel pen straddles this outline, 1 to 47, so the edge fills pixels 0–1 and 46–47,
    // with nothing clipped.
    painter.drawRect(QRectF(1, 1, size - 2, size - 2));
    painter.setFont(window_font({18, true}));
    painter.setPen(to_qcolor(window_colour::pale_green));
    painter.drawText(QRect(0, 3, size, 22), Qt::AlignCenter, QStringLiteral("2→"));
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 23, size, 22), Qt::AlignCenter, QStringLiteral("16"));
    // Ended explicitly: the painter's destructor would run only after toImage() had read the
    // pixmap.
    painter.end();
    return pixmap.toImage();
}
