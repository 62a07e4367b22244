#include "trainer_icon.h"

#include <QImage>
#include <QPixmap>

#include "trainer_icon_pixels.h"

QIcon trainer_icon()
{
    // Drawn at build time: decoding a picture, or drawing it here, would cost
    // the start-up as much as a font of its own.
    const QImage image(reinterpret_cast<const uchar*>(trainer_icon_pixels), trainer_icon_size, trainer_icon_size,
                       trainer_icon_size * 4, QImage::Format_ARGB32);
    return QIcon(QPixmap::fromImage(image));
}
