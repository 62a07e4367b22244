#include <QImage>
#include <QSet>

#include <gtest/gtest.h>

#include "trainer_icon.h"
#include "trainer_icon_drawing.h"

namespace {

QImage shown_icon() { return trainer_icon().pixmap(QSize(48, 48), 1.0).toImage().convertToFormat(QImage::Format_ARGB32); }

}  // namespace

// The hicolor icon of the menu entries is the picture on the programs' windows.
TEST(InstalledIcon, IsTheWindowIconAt48Pixels)
{
    const QImage installed(QStringLiteral(TRAINER_ICON_PNG));
    ASSERT_FALSE(installed.isNull()) << TRAINER_ICON_PNG;
    EXPECT_EQ(installed.size(), QSize(48, 48));
    EXPECT_EQ(installed.convertToFormat(QImage::Format_ARGB32), shown_icon());
}

// The pixels built into the programs are those the drawing gives here and
// now, with the same fonts: none lost or shifted on the way into the source.
TEST(WindowIcon, IsTheDrawingPixelForPixel)
{
    const QImage drawn = draw_trainer_icon().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(drawn.size(), QSize(48, 48));
    EXPECT_EQ(shown_icon(), drawn);
    QSet<QRgb> colours;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            colours.insert(drawn.pixel(x, y));
    EXPECT_GT(colours.size(), 3) << "a drawing with its edge and text";
}
