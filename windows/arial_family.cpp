#include "arial_family.h"

#include <QFontDatabase>
#include <QStringList>

QString arial_family()
{
    // Named as Qt's own database of installed fonts has it. A family that
    // fontconfig only knows as an alias (as it knows "Arial" for Liberation
    // Sans) makes Qt ask fontconfig for fallbacks each time it loads a size:
    // a tenth of all the work of a trainer before its window is painted.
    static const QString family = [] {
        const QStringList installed = QFontDatabase::families();
        for (QString name : {QStringLiteral("Arial"), QStringLiteral("Liberation Sans")})
            if (installed.contains(name, Qt::CaseInsensitive))
                return name;
        return QStringLiteral("Arial");  // fontconfig's nearest, as before
    }();
    return family;
}
