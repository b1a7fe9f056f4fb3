#pragma once

#include <QString>

// Anything that shows a picture loaded from a path literal and remembers
// which literal it shows (picture boxes, the schematic, picture buttons).
class PictureTarget {
public:
    virtual ~PictureTarget() = default;
    virtual void loadPicture(const QString& file) = 0;
    virtual QString pictureFile() const = 0;
};
