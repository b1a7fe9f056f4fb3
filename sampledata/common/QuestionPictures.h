#pragma once

#include <QImage>
#include <QString>

namespace sampledata {

// Question pictures that the lessons' banks share, by base name:
// "kontakt" (a contact on the current path), "privod" (the switch and its
// point machine), "lampy" (the three control lamps, the green one lit).  A
// null image for any other name.
QImage questionPicture(const QString& name);

} // namespace sampledata
