#pragma once

#include "platform/core/HtmlTags.h"

#include <QList>
#include <QString>
#include <QStringView>

// What it costs Qt's rich-text reader to read a page, told before it reads
// it, from the page's tags as the reader reads them.
//
// Most of the reader's work grows with the page, but some grows faster: for
// every node it builds it walks up to the root, more than once, and tries
// every rule of every style sheet on the node and on each node above it; a
// rule whose selector walks up the ancestors, or back over the siblings,
// walks again from each of those; a list numbers each item by looking it up
// among the items before it; a table is made of rows times columns cells
// however few the page writes; and every line break of preformatted text is
// a block.  So a few kilobytes of nested tags can hold the reader for
// minutes.  The work is estimated from the node tree the reader builds,
// followed tag by tag in its own rules, and weighed in nanoseconds of this
// kind of machine, rounded up.
namespace pagework {

// The size of style sheets, as their rules cost the reader to match.
struct Sheets {
    // Each sheet, and each selector in it, is tried on every node and on
    // each node above it.
    double sheets = 0;
    double selectors = 0;
    // Selectors that walk up from a node (descendant and child), back over
    // its siblings (the sibling combinators), or through its attributes.
    double walking = 0;
    double siblings = 0;
    double attributes = 0;
    // The declarations of the rules, gathered from every node that matches.
    double declarations = 0;
    // The characters the reader parses.
    double characters = 0;

    Sheets& operator+=(const Sheets& other);
};

// The size of the style sheet `css` as the reader would match it, counted so
// that no way of writing it counts for less than the reader makes of it.
Sheets sheetSize(QStringView css);

// How many nodes stand above each picture of the page (the root left out),
// in the tree followed here, and whether the tree stopped at a tag whose
// place it cannot tell: what the tree's tests hold to the reader's own.
struct PictureDepths {
    QList<int> depths;
    bool stopped = false;
};
PictureDepths pictureDepths(const QString& html, pagehtml::tags::EntityDecoder decode);

// The reader's work for one page.
class Reading {
public:
    // Reads the tags of the page as the reader will, stopping once the work
    // passes `budget` (so that a page far past it costs no more than one
    // just past it).  `decode` is the reader's own decoding of entities.
    Reading(const QString& html, double budget, pagehtml::tags::EntityDecoder decode);

    // The estimated nanoseconds the reader takes for the page with its own
    // style sheets and those of `more` (sheets it loads while it reads).
    double work(const Sheets& more = {}) const;
    bool within(double budget, const Sheets& more = {}) const { return work(more) <= budget; }

    // The page's own style sheets (its style elements).
    const Sheets& ownSheets() const { return own_; }

private:
    Reading() = default;
    void read(const QString& html, double budget, pagehtml::tags::EntityDecoder decode);

    friend class NodeTree;
    // Work that does not depend on the style sheets.
    double plain_ = 0;
    // Sums over the nodes the reader builds of what matching one unit of
    // style sheet costs on the node and the nodes above it.
    double perMatch_ = 0;       // nodes tried: the node and its ancestors
    double perWalkStep_ = 0;    // the ancestors of each of those
    double perSiblingStep_ = 0; // the siblings before each of those, squared
    double perAttribute_ = 0;   // the attributes of each of those
    Sheets own_;
    // Whether the reading was stopped past its budget, or at a page whose
    // work cannot be told.
    bool unbounded_ = false;
    // Where the tree notes the depth of each picture, if anywhere.
    QList<int>* pictureDepths_ = nullptr;
    friend PictureDepths pictureDepths(const QString&, pagehtml::tags::EntityDecoder);
};

} // namespace pagework
