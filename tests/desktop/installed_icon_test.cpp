#include <QImage>

#include <gtest/gtest.h>

#include "trainer_icon.h"

// The hicolor icon of the menu entries is the picture on the programs' windows.
TEST(InstalledIcon, IsTheWindowIconAt48Pixels)
{
    const QImage installed(QStringLiteral(TRAINER_ICON_PNG));
    ASSERT_FALSE(installed.isNull()) << TRAINER_ICON_PNG;
    EXPECT_EQ(installed.size(), QSize(48, 48));
    const QImage shown = trainer_icon().pixmap(QSize(48, 48), 1.0).toImage();
    EXPECT_EQ(installed.convertToFormat(QImage::Format_ARGB32), shown.convertToFormat(QImage::Format_ARGB32));
}
