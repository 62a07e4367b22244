#include "window_font.h"

#include <QFontDatabase>
#include <QString>
#include <QStringList>

namespace {

QString installed_arial_family()
{
    // Named as Qt's own database of installed fonts has it. A family that
    // fontconfig only knows as an alias (as it knows "Arial" for Liberation
    // Sans) makes Qt ask fontconfig for fallbacks each time it loads a size:
    // a tenth of all the work of a trainer before its window is painted.
    const QStringList installed = QFontDatabase::families();
    for (QString name : {QStringLiteral("Arial"), QStringLiteral("Liberation Sans")})
        if (installed.contains(name, Qt::CaseInsensitive))
            return name;
    return QStringLiteral("Arial");  // fontconfig's nearest
}

}  // namespace

QFont window_font(FontSpec spec)
{
    static const QString family = installed_arial_family();
    QFont font(family);
    font.setPixelSize(spec.pixel_size);
    font.setBold(spec.bold);
    return font;
}
