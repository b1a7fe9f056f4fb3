#pragma once

// The picture loads of a redraw as a list: which box gets which file, in
// order.  A renderer builds the list from its lesson's tables and the circuit
// state without touching a widget, so tests compare lists; drawPictures then
// hands them to the boxes.

#include "lessons/common/ContactPictures.h"

#include <QList>
#include <QString>

#include <span>

class PictureTarget;

namespace lessons {

struct PictureLoad {
    int box;                    // index into the lesson's table of boxes
    QString file;               // the program folder followed by the picture's literal
    const char* name = nullptr; // the box's design name, from that table

    QString boxName() const { return QString::fromUtf8(name); }
    friend bool operator==(const PictureLoad&, const PictureLoad&) = default;
};

using PictureLoads = QList<PictureLoad>;

// Loads each picture into its box, in order.  A load for a box that the
// window does not have (index out of range or null) is skipped.  A missing or
// unreadable file is the box's own matter: it shows no picture, the redraw
// goes on.
void drawPictures(const PictureLoads& loads, std::span<PictureTarget* const> boxes);

// The loads of a contact-layout redraw: row i of `rows` draws box i, as its
// Drawing says (ContactPictures.h).  Every file is loaded anew, nothing is
// cached: a highlighted picture is loaded over the plain one.
PictureLoads contactPictureLoads(const ContactLayout& state, std::span<const RenderRow> rows);

} // namespace lessons
