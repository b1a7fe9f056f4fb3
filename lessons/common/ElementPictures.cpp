#include "lessons/common/ElementPictures.h"

#include "platform/Controls.h"
#include "platform/PictureBox.h"

namespace lessons {

QString elementName(std::string_view name) {
    const int i = findElementName(name);
    Q_ASSERT(i >= 0);
    if (i < 0)
        return QString::fromUtf8(name);
    const ElementName* e = &ElementNames[i];
    QString russian = QString::fromUtf8(e->russian);
    if (e->numbered)
        russian += QString::fromUtf8(name.substr(std::string_view(e->design).size()));
    return russian;
}

PictureBox* addElementPicture(QWidget* schematic, const char* name, const QRectF& where) {
    return controls::add<PictureBox>(schematic, QString::fromUtf8(name), elementName(name), where);
}

} // namespace lessons
