#pragma once

#include <QImage>
#include <QString>

namespace sampledata::humpswitch {

// The two photos of the SG-76M unit (drawings): 1 the closed unit from the
// front, 2 the unit with its cover off.  They differ in size, as the photo
// window sizes itself to each.
QImage unitPhoto(int number);

// The picture of a test question, by the base name the bank gives; a null
// image for a name without a drawing.
QImage questionPicture(const QString& name);

} // namespace sampledata::humpswitch
