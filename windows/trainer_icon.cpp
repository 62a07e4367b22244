#include "trainer_icon.h"

#include <QFont>
#include <QPainter>
#include <QPixmap>

#include "window_font.h"

QIcon trainer_icon()
{
    // Drawn at run time: the window's green, a white edge and "2→16", the idea of
    // the trainers, in two lines that stay legible at 48 pixels.
    constexpr int size = 48;
    QPixmap pixmap(size, size);
    pixmap.fill(QColor(0, 128, 0));
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 2));
    painter.drawRect(QRectF(1, 1, size - 2, size - 2));
    painter.setFont(window_font({18, true}));
    painter.setPen(QColor(192, 255, 192));
    painter.drawText(QRect(0, 3, size, 22), Qt::AlignCenter, QStringLiteral("2→"));
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 23, size, 22), Qt::AlignCenter, QStringLiteral("16"));
    painter.end();
    return QIcon(pixmap);
}
