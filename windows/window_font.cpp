#include "window_font.h"

#include <QFontDatabase>
#include <QString>
#include <QStringList>

QString arial_stand_in(const QStringList& installed, const QString& system_font)
{
    // Liberation Sans and Arimo share Arial's metrics; the rest are sans-serif
    // faces found on school computers, Windows and Linux ones.
    static const char* const wanted[] = {
        "Arial", "Liberation Sans", "Arimo", "Helvetica", "Nimbus Sans", "Nimbus Sans L",
        "Microsoft Sans Serif", "Tahoma", "Segoe UI", "Verdana", "DejaVu Sans",
    };
    for (const char* name : wanted)
        for (const QString& family : installed)
            if (family.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
                return family;
    return system_font;
}

QFont window_font(FontSpec wanted)
{
    // Named as Qt's own database of installed fonts has it. Where fontconfig
    // serves the fonts, a family it only knows as an alias (as it knows
    // "Arial" for Liberation Sans) makes Qt ask it for fallbacks each time it
    // loads a size: a tenth of all the work of a trainer before its window is
    // painted.
    static const QString family = arial_stand_in(
        QFontDatabase::families(), QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
    QFont font(family);
    font.setPixelSize(wanted.pixel_size);
    font.setBold(wanted.bold);
    return font;
}
