#include "sampledata/common/ContactGroups.h"

#include "platform/Twips.h"
#include "sampledata/common/DataFolder.h"

#include <QHash>
#include <algorithm>
#include <numeric>

namespace sampledata {

ContactGroups::ContactGroups(const QList<QStringList>& picturesOfBox)
    : parent_(picturesOfBox.size()) {
    std::iota(parent_.begin(), parent_.end(), 0);
    QHash<QString, int> firstBox;
    for (int b = 0; b < int(picturesOfBox.size()); ++b) {
        for (const QString& picture : picturesOfBox[b]) {
            if (picture.isEmpty())
                continue;
            const auto it = firstBox.constFind(picture);
            if (it == firstBox.constEnd())
                firstBox.insert(picture, b);
            else
                parent_[group(b)] = group(*it);
        }
    }
}

int ContactGroups::group(int box) const {
    while (parent_[box] != box)
        box = parent_[box] = parent_[parent_[box]];
    return box;
}

std::vector<QSize> ContactGroups::largestPerGroup(const std::vector<QSize>& designTwips) const {
    std::vector<QSize> groupSize(parent_.size());
    for (int b = 0; b < boxCount(); ++b)
        groupSize[group(b)] = groupSize[group(b)].expandedTo(designTwips.at(b));
    std::vector<QSize> out(parent_.size());
    for (int b = 0; b < boxCount(); ++b)
        out[b] = twips::size(groupSize[group(b)].width(), groupSize[group(b)].height());
    return out;
}

QImage ContactDrawing::image() const {
    return draw::contact(size, blade, red ? draw::CurrentInk : draw::Ink, style, orientation);
}

void ContactPictureSet::add(const QString& literal, const ContactDrawing& drawing,
                            const QString& box) {
    const qsizetype i = order_.indexOf(literal);
    if (i < 0) {
        order_ << literal;
        drawings_ << drawing;
        firstBox_ << box;
        return;
    }
    if (!(drawings_[i] == drawing))
        throw Failure(QStringLiteral("contact picture %1 would be drawn two ways (%2 and %3)")
                          .arg(literal, firstBox_[i], box));
}

ContactDrawing ContactPictureSet::drawing(const QString& literal) const {
    const qsizetype i = order_.indexOf(literal);
    if (i < 0)
        throw Failure(QStringLiteral("no contact picture %1").arg(literal));
    return drawings_[i];
}

namespace {

std::vector<QSize> pictureSizes(const QList<LessonBox>& boxes) {
    QList<QStringList> pictures;
    std::vector<QSize> design;
    for (const LessonBox& b : boxes) {
        QStringList names;
        for (const PictureUse& u : b.pictures)
            names << u.literal;
        pictures << names;
        design.push_back(QSize(b.width, b.height));
    }
    return ContactGroups(pictures).largestPerGroup(design);
}

} // namespace

QList<draw::Box> placedBoxes(const QList<LessonBox>& boxes) {
    const std::vector<QSize> sizes = pictureSizes(boxes);
    QList<draw::Box> out;
    for (qsizetype i = 0; i < boxes.size(); ++i)
        out.append({boxes[i].name, boxes[i].left, boxes[i].top, sizes[i], boxes[i].orientation});
    return out;
}

void writeBoxPictures(DataFolder& folder, const QList<LessonBox>& boxes) {
    const std::vector<QSize> sizes = pictureSizes(boxes);
    ContactPictureSet set;
    for (qsizetype i = 0; i < boxes.size(); ++i)
        for (const PictureUse& u : boxes[i].pictures)
            set.add(u.literal, {sizes[i], u.blade, u.red, boxes[i].style, boxes[i].orientation},
                    boxes[i].name);
    for (const QString& literal : set.literals())
        folder.writePicture(literal, set.drawing(literal).image());
}

} // namespace sampledata
