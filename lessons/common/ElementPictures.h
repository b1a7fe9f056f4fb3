#pragma once

// The element pictures of a chain lesson's schematic (fivewire, twowire):
// the contacts, lamps and handle of the render table, each a picture box on
// All_pic with its design name as objectName and, for the screen reader, a
// Russian name of what it shows.

#include "lessons/common/ContactPictures.h"

#include <QRectF>
#include <QString>

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

class PictureBox;
class QWidget;

namespace lessons {

// A contact is named after its relay and keeps the number of its design name
// ("NPS1": "Контакт реле НПС1"); a lamp, the handle and the two contacts of
// the control relay go by their whole design name.
struct ElementName {
    const char* design;  // the design name, or its letters before the number
    const char* russian; // UTF-8
    bool numbered;       // the design name goes on with a number, and so does the Russian one
};

// clang-format off
inline constexpr ElementName ElementNames[] = {
    {"NPS",      "Контакт реле НПС",             true},
    {"PPS",      "Контакт реле ППС",             true},
    {"P",        "Контакт реле Р",               true},
    {"OK_n",     "Контакт реле ОК (минус)",      false},
    {"OK_p",     "Контакт реле ОК (плюс)",       false},
    {"PK",       "Контакт реле ПК",              true},
    {"MK",       "Контакт реле МК",              true},
    {"Z",        "Контакт реле З",               true},
    {"SP",       "Контакт реле СП",              true},
    {"Ap",       "Контакт автопереключателя Ап", true},
    {"L_green",  "Зелёная лампа",                false},
    {"L_yellow", "Жёлтая лампа",                 false},
    {"L_red",    "Красная лампа",                false},
    {"Handl1",   "Рукоятка стрелки",             false},
};
// clang-format on

// The index of the row that names design name `name`, or -1.  A numbered
// row takes its letters followed by digits only, so "P" names P1 and not
// PPS1 or PK1.  (An index, not a pointer: the sanitizer build cannot compare
// addresses of the table while compiling.)
constexpr int findElementName(std::string_view name) {
    for (int i = 0; i < int(std::size(ElementNames)); ++i) {
        const ElementName& e = ElementNames[i];
        const std::string_view design = e.design;
        if (!e.numbered) {
            if (name == design)
                return i;
            continue;
        }
        if (name.size() <= design.size() || !name.starts_with(design))
            continue;
        bool digits = true;
        for (char c : name.substr(design.size()))
            digits = digits && c >= '0' && c <= '9';
        if (digits)
            return i;
    }
    return -1;
}

// Every box of a render table has its Russian name.
constexpr bool everyElementNamed(std::span<const RenderRow> rows) {
    for (const RenderRow& r : rows)
        if (findElementName(r.name) < 0)
            return false;
    return true;
}

// The Russian name of the element picture `name` (a design name the table
// names).
QString elementName(std::string_view name);

// An element picture on `schematic`: objectName `name`, its Russian name, at
// `where` (Left, Top, Width, Height in twips; without a size it keeps its
// own until a picture sizes it).
PictureBox* addElementPicture(QWidget* schematic, const char* name, const QRectF& where);

// The element pictures of `rows` on `schematic`, in the rows' order, each at
// its row's place; `designSize(row)` gives its design size (width, height in
// twips), by default none (0 x 0: the box only moves to its place).
struct NoDesignSize {
    QSizeF operator()(const RenderRow&) const { return {0, 0}; }
};
template <std::size_t N, class DesignSize = NoDesignSize>
std::array<PictureBox*, N> addElementPictures(QWidget* schematic, const RenderRow (&rows)[N],
                                              DesignSize designSize = {}) {
    std::array<PictureBox*, N> boxes{};
    for (std::size_t b = 0; b < N; ++b) {
        const QSizeF size = designSize(rows[b]);
        boxes[b] = addElementPicture(schematic, rows[b].name,
                                     QRectF(QPointF(rows[b].left, rows[b].top), size));
    }
    return boxes;
}

} // namespace lessons
