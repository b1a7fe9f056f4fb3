#include "lessons/common/DesignFont.h"

#include <QFontDatabase>

namespace lessons {

QFont designFont(const char* family, double points, bool bold) {
    QString name = QString::fromLatin1(family);
    if (name == QLatin1String("MS Sans Serif") && !QFontDatabase::hasFamily(name))
        name = QStringLiteral("Arial");
    QFont f(name);
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

} // namespace lessons
