#pragma once

#include "sampledata/common/Drawing.h"
#include "sampledata/common/Schematic.h"

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <vector>

namespace sampledata {

class DataFolder;

// Boxes that share a picture, directly or through other boxes, form one
// group: a picture has one size, so every box of a group shows pictures of
// the group's size.  Built from the picture names each box shows (empty
// names are skipped).
class ContactGroups {
public:
    explicit ContactGroups(const QList<QStringList>& picturesOfBox);
    int group(int box) const;
    int boxCount() const { return int(parent_.size()); }
    // The size of each box's pictures: the largest width and height of the
    // boxes of its group, from the sizes the boxes have in the window
    // design (twips).
    std::vector<QSize> largestPerGroup(const std::vector<QSize>& designTwips) const;

private:
    mutable std::vector<int> parent_;
};

// One drawn contact picture.
struct ContactDrawing {
    QSize size;
    draw::Blade blade;
    bool red;
    draw::ContactStyle style = draw::ContactStyle::Relay;
    draw::Orientation orientation = draw::Orientation::Across;
    bool operator==(const ContactDrawing&) const = default;
    QImage image() const;
};

// The contact pictures of a lesson, collected box by box: a picture that
// two boxes ask to be drawn two ways stops the generator, naming both.
class ContactPictureSet {
public:
    void add(const QString& literal, const ContactDrawing& drawing, const QString& box);
    // The pictures in the order they were first added.
    const QStringList& literals() const { return order_; }
    ContactDrawing drawing(const QString& literal) const;

private:
    QStringList order_;
    QList<ContactDrawing> drawings_;
    QStringList firstBox_;
};

// One element box of a lesson whose pictures are contacts: its place and
// design size (twips) and the pictures it shows.
struct PictureUse {
    QString literal;
    draw::Blade blade;
    bool red;
};
struct LessonBox {
    QString name;
    int left, top, width, height;
    QList<PictureUse> pictures;
    draw::Orientation orientation = draw::Orientation::Across;
    draw::ContactStyle style = draw::ContactStyle::Relay;
};

// The boxes as the schematic's wires reach them: each with the size of its
// group's pictures, the largest design size in the group.
QList<draw::Box> placedBoxes(const QList<LessonBox>& boxes);

// Draws every picture of the boxes at its group's size and writes it, as a
// bitmap or a JPEG picture by the literal's extension.
void writeBoxPictures(DataFolder& folder, const QList<LessonBox>& boxes);

} // namespace sampledata
