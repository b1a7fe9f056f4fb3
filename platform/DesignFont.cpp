#include "platform/DesignFont.h"

#include <QFontDatabase>

QFont designFont(const char* family, double points, bool bold, bool italic) {
    QString name = QString::fromLatin1(family);
    if (name == QLatin1String("MS Sans Serif") && !QFontDatabase::hasFamily(name))
        name = QStringLiteral("Arial");
    QFont f(name);
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}
