#include "platform/core/PageWork.h"

#include <QHash>
#include <QHashFunctions>

#include <algorithm>
#include <vector>

// The node tree below follows the reader's own rules (QTextHtmlParser:
// newNode, resolveParent, parseCloseTag, and the importer's lists and
// tables), which tst_pagework holds to the reader itself: a tree that stood
// otherwise than the reader's, even once, could close an element the reader
// keeps open and so miss all the depth built on it.

namespace pagework {

namespace {

// Nanoseconds, rounded up from what the reader takes on this kind of
// machine (bench_page_fit prints both).
constexpr double Character = 40;      // each character of the page
constexpr double Opening = 6000;      // a node: its formats, its import
constexpr double Closing = 1500;      // a closing tag
constexpr double Step = 60;           // a step of one of the reader's walks to the root
constexpr double DepthStep = 60;      // an ancestor of each node, passed on the reader's own walks
constexpr double Block = 5000;        // a block: every line break of preformatted text
constexpr double Cell = 5000;         // a table cell, written or not
constexpr double ItemStep = 60;       // a list item passed while numbering another
constexpr double SheetParse = 5000;   // a style sheet parsed and kept
constexpr double SheetCharacter = 60; // a character of a style sheet, parsed
constexpr double Match = 40;          // a sheet or selector tried on a node
constexpr double WalkStep = 150;      // an ancestor a selector walks to
constexpr double SiblingStep = 2;     // a sibling passed, each found again among all before it
constexpr double AttributeStep = 10;  // an attribute looked through
constexpr double Declaration = 5;     // a declaration gathered

// The elements whose names the tree depends on, and how the reader shows
// each one it knows.
enum class Id {
    Unknown,
    Body,
    Head,
    P,
    Li,
    Ul,
    Ol,
    Dl,
    Dt,
    Dd,
    Table,
    Tr,
    Td,
    Th,
    Thead,
    Tbody,
    Tfoot,
    Caption,
    Img,
    Br,
    Hr,
    Meta,
    Style,
    Other
};
enum class Display { Block, Inline, Table, None };

struct Element {
    const char* name;
    Id id;
    Display display;
};

// The reader's table of the elements it knows.
constexpr Element Elements[] = {
    {"a", Id::Other, Display::Inline},
    {"address", Id::Other, Display::Inline},
    {"b", Id::Other, Display::Inline},
    {"big", Id::Other, Display::Inline},
    {"blockquote", Id::Other, Display::Block},
    {"body", Id::Body, Display::Block},
    {"br", Id::Br, Display::Inline},
    {"caption", Id::Caption, Display::Block},
    {"center", Id::Other, Display::Block},
    {"cite", Id::Other, Display::Inline},
    {"code", Id::Other, Display::Inline},
    {"dd", Id::Dd, Display::Block},
    {"dfn", Id::Other, Display::Inline},
    {"div", Id::Other, Display::Block},
    {"dl", Id::Dl, Display::Block},
    {"dt", Id::Dt, Display::Block},
    {"em", Id::Other, Display::Inline},
    {"font", Id::Other, Display::Inline},
    {"h1", Id::Other, Display::Block},
    {"h2", Id::Other, Display::Block},
    {"h3", Id::Other, Display::Block},
    {"h4", Id::Other, Display::Block},
    {"h5", Id::Other, Display::Block},
    {"h6", Id::Other, Display::Block},
    {"head", Id::Head, Display::None},
    {"hr", Id::Hr, Display::Block},
    {"html", Id::Other, Display::Inline},
    {"i", Id::Other, Display::Inline},
    {"img", Id::Img, Display::Inline},
    {"kbd", Id::Other, Display::Inline},
    {"li", Id::Li, Display::Block},
    {"link", Id::Other, Display::None},
    {"meta", Id::Meta, Display::None},
    {"nobr", Id::Other, Display::Inline},
    {"ol", Id::Ol, Display::Block},
    {"p", Id::P, Display::Block},
    {"pre", Id::Other, Display::Block},
    {"qt", Id::Body, Display::Block},
    {"s", Id::Other, Display::Inline},
    {"samp", Id::Other, Display::Inline},
    {"script", Id::Other, Display::None},
    {"small", Id::Other, Display::Inline},
    {"span", Id::Other, Display::Inline},
    {"strong", Id::Other, Display::Inline},
    {"style", Id::Style, Display::None},
    {"sub", Id::Other, Display::Inline},
    {"sup", Id::Other, Display::Inline},
    {"table", Id::Table, Display::Table},
    {"tbody", Id::Tbody, Display::Table},
    {"td", Id::Td, Display::Block},
    {"tfoot", Id::Tfoot, Display::Table},
    {"th", Id::Th, Display::Block},
    {"thead", Id::Thead, Display::Table},
    {"title", Id::Other, Display::None},
    {"tr", Id::Tr, Display::Table},
    {"tt", Id::Other, Display::Inline},
    {"u", Id::Other, Display::Inline},
    {"ul", Id::Ul, Display::Block},
    {"var", Id::Other, Display::Inline},
};

Element lookup(const QString& name) {
    for (const Element& e : Elements)
        if (name == QLatin1String(e.name))
            return e;
    return {"", Id::Unknown, Display::Inline};
}

// Where the reader lets an element stand: a row only in a table or its
// parts, a cell only in a row, and so on.
bool allowedIn(Id id, Id parent) {
    switch (id) {
    case Id::Dd:
    case Id::Dt:
        return parent == Id::Dl;
    case Id::Tr:
        return parent == Id::Table || parent == Id::Thead || parent == Id::Tbody ||
               parent == Id::Tfoot;
    case Id::Td:
    case Id::Th:
        return parent == Id::Tr;
    case Id::Thead:
    case Id::Tbody:
    case Id::Tfoot:
    case Id::Caption:
        return parent == Id::Table;
    case Id::Body:
        return parent != Id::Head;
    default:
        return true;
    }
}

bool holdsNothing(Id id) {
    return id == Id::Img || id == Id::Hr || id == Id::Br || id == Id::Meta;
}

// The largest span of a cell the reader takes.
constexpr int MaxColspan = 20480;

} // namespace

Sheets& Sheets::operator+=(const Sheets& other) {
    sheets += other.sheets;
    selectors += other.selectors;
    walking += other.walking;
    siblings += other.siblings;
    attributes += other.attributes;
    declarations += other.declarations;
    characters += other.characters;
    return *this;
}

// Counts the selectors of a style sheet as its text comes.
//
// Every selector stands before a '{', after the last '{', '}' or ';' (rules
// nest in @media), parted from the next by ','.  Each one counts for the
// kinds of walk it may make: white space between its parts, '>', a comment
// or an escape may part a descendant or a child, '+' and '~' may walk the
// siblings, '[' looks through the attributes.  An entity (the reader decodes
// them in a style element) may stand for any of these, a '{' among them.
// Declarations are counted by their ':' and ';'.
class SheetCounter {
public:
    void feed(QStringView css) {
        size_.characters += double(css.size());
        for (const QChar c : css) {
            switch (c.unicode()) {
            case u'{':
                endSegment(true);
                size_.declarations += 1;
                continue;
            case u'}':
            case u';':
                endSegment(false);
                size_.declarations += 1;
                continue;
            case u',':
                endSelector();
                continue;
            case u'&':
                any_ = walks_ = siblings_ = attributes_ = true;
                endSegment(true);
                size_.declarations += 1;
                continue;
            case u':':
                size_.declarations += 1;
                break;
            case u'>':
            case u'/':
            case u'\\':
                walks_ = true;
                break;
            case u'+':
            case u'~':
                siblings_ = walks_ = true;
                break;
            case u'[':
                attributes_ = true;
                break;
            default:
                if (c.isSpace()) {
                    spaced_ = any_;
                    continue;
                }
                break;
            }
            walks_ = walks_ || spaced_;
            spaced_ = false;
            any_ = true;
        }
    }

    // The sheet so far: the text after its last '{' holds no selector yet.
    Sheets size() const {
        Sheets s = size_;
        s.sheets = 1;
        return s;
    }

private:
    void endSelector() {
        if (any_) {
            segment_.selectors += 1;
            segment_.walking += walks_;
            segment_.siblings += siblings_;
            segment_.attributes += attributes_;
        }
        any_ = walks_ = siblings_ = attributes_ = spaced_ = false;
    }
    void endSegment(bool rule) {
        endSelector();
        if (rule)
            size_ += segment_;
        segment_ = Sheets();
    }

    Sheets size_;
    Sheets segment_; // the selectors since the last '{', '}' or ';'
    bool any_ = false, walks_ = false, siblings_ = false, attributes_ = false;
    bool spaced_ = false; // white space since the last character of a selector
};

Sheets sheetSize(QStringView css) {
    SheetCounter counter;
    counter.feed(css);
    return counter.size();
}

// The reader's node tree, followed tag by tag: the nodes that stand open
// from the root to the last one, with what the work of a node under them
// depends on.
class NodeTree {
public:
    NodeTree(Reading& reading, double budget) : r_(reading), budget_(budget) {
        open_.push_back(Open{}); // the root
    }

    bool over() const { return r_.work() > budget_; }

    void opening(const pagehtml::tags::TagDetails& tag) {
        lastIsStyle_ = false;
        if (tag.name.isEmpty()) {
            // A node without a name is passed over as a parent, like text.
            node(open_.size() - 1, Element{"", Id::Unknown, Display::Inline}, tag, 0);
            return;
        }
        const Element e = lookup(tag.name);
        qsizetype p = open_.size() - 1;
        double steps = 0;
        // A cell outside a row, or a row outside a table, gets them made.
        if (e.id == Id::Td && !find(Id::Tr, p, steps)) {
            made(QStringLiteral("table"), Id::Table);
            made(QStringLiteral("tr"), Id::Tr);
            p = open_.size() - 1;
        }
        if (e.id == Id::Tr && !find(Id::Table, p, steps)) {
            made(QStringLiteral("table"), Id::Table);
            p = open_.size() - 1;
        }
        // A paragraph closes the inline elements of a paragraph it stands
        // in.
        if (e.id == Id::P) {
            qsizetype q = p;
            while (q > 0 && open_[q].display != Display::Block) {
                --q;
                ++steps;
            }
            if (q > 0 && open_[q].id == Id::P)
                p = q;
        }
        if ((e.id == Id::P || e.id == Id::Li) && open_[p].id == e.id)
            --p;
        while ((p > 0 && !allowedIn(e.id, open_[p].id)) || holdsNothing(open_[p].id)) {
            --p;
            ++steps;
        }
        open_.resize(p + 1);
        Open o = node(p, e, tag, steps);
        if (holdsNothing(e.id) || tag.closedAtOnce)
            return;
        open_.push_back(o);
        if (e.id == Id::Style) {
            lastIsStyle_ = true;
            style_ = SheetCounter();
        }
    }

    // Text between tags: the text of the last node.
    void text(QStringView text) {
        if (lastIsStyle_)
            style_.feed(text);
    }

    void closing(const pagehtml::tags::TagDetails& tag) {
        r_.plain_ += Closing;
        if (lastIsStyle_) {
            // The reader reads a style sheet from the style element's text
            // when a closing tag follows it (any closing tag, and again at
            // the next one while the element stays the last node).
            r_.own_ += style_.size();
        }
        // The reader looks for the element it closes from the last node up;
        // none has an empty name.
        const size_t name = qHash(tag.name, seed_);
        qsizetype q = open_.size() - 1;
        while (q > 0 && (tag.name.isEmpty() || open_[q].name != name))
            --q;
        r_.plain_ += Step * double(open_.size() - q);
        if (q == 0)
            return;
        open_.resize(q);
        lastIsStyle_ = false;
    }

private:
    struct Open {
        size_t name = 0;
        Id id = Id::Unknown;
        Display display = Display::Inline;
        int children = 0;
        // Over this node and those above it: the sum of their depths, of
        // their places among their siblings squared, and of their
        // attributes.
        double depths = 0;
        double places = 0;
        double attributes = 0;
        // The list and the table this node stands in (their index here, 0
        // for none); for a list its items, for a table its rows, its widest
        // row and the columns that cells spanning rows take, for a row its
        // columns.
        qsizetype list = 0;
        qsizetype table = 0;
        qint64 items = 0;
        qint64 rows = 0;
        qint64 widest = 0;
        qint64 spanned = 0;
        qint64 columns = 0;
    };

    bool find(Id id, qsizetype from, double& steps) const {
        for (qsizetype q = from; q > 0; --q, ++steps)
            if (open_[q].id == id)
                return true;
        return false;
    }

    // The node (not yet open) that the reader builds under open_[p] for a
    // tag, and its work.
    Open node(qsizetype p, const Element& e, const pagehtml::tags::TagDetails& tag, double steps) {
        Open& parent = open_[p];
        const double depth = double(p + 1);
        const double place = double(++parent.children);
        Open o = under(parent, p);
        o.name = qHash(tag.name, seed_);
        o.id = e.id;
        o.display = parent.display == Display::None ? Display::None : e.display;
        o.depths += depth;
        o.places += place * place;
        o.attributes += tag.attributes;
        if (e.id == Id::Ul || e.id == Id::Ol)
            o.list = p + 1;
        if (e.id == Id::Table)
            o.table = p + 1;

        // The reader walks to the root for every node: for its style from
        // its ancestors, and in the importer to find where the node closes.
        r_.plain_ += Opening + Step * steps + DepthStep * (depth + 1);
        r_.perMatch_ += depth + 1;
        r_.perWalkStep_ += o.depths;
        r_.perSiblingStep_ += o.places;
        r_.perAttribute_ += o.attributes;

        // Numbering a list item, or a block in a list, looks through the
        // items before it.
        if (parent.list > 0 && (e.id == Id::Li || o.display == Display::Block)) {
            Open& list = open_[parent.list];
            r_.plain_ += ItemStep * double(list.items);
            list.items += e.id == Id::Li;
        }
        // A table is made of as many cells as its rows times its widest row,
        // and a cell spanning rows widens the rows it spans.
        if (e.id == Id::Tr && parent.table > 0)
            addRow(open_[parent.table]);
        if ((e.id == Id::Td || e.id == Id::Th) && parent.id == Id::Tr && parent.table > 0) {
            const qint64 span = std::clamp(tag.colspan, 1, MaxColspan);
            parent.columns += span;
            Open& table = open_[parent.table];
            charge(table, table.rows, std::max(table.widest, parent.columns),
                   table.spanned + (tag.rowspan > 1 ? span : 0));
        }
        return o;
    }

    // A node the reader makes itself, around a cell or a row written
    // outside its table: imported like any other, never matched by style
    // (though passed as an ancestor), not among its parent's children.
    void made(const QString& name, Id id) {
        const qsizetype p = open_.size() - 1;
        Open& parent = open_[p];
        Open o = under(parent, p);
        o.name = qHash(name, seed_);
        o.id = id;
        o.depths += double(p + 1);
        if (id == Id::Table) {
            o.table = p + 1;
        } else {
            o.places += 1; // the row is its table's child
            ++parent.children;
            addRow(open_[parent.table]);
        }
        r_.plain_ += Opening;
        open_.push_back(o);
    }

    static Open under(const Open& parent, qsizetype) {
        Open o;
        o.depths = parent.depths;
        o.places = parent.places;
        o.attributes = parent.attributes;
        o.list = parent.list;
        o.table = parent.table;
        return o;
    }

    void addRow(Open& table) { charge(table, table.rows + 1, table.widest, table.spanned); }

    void charge(Open& table, qint64 rows, qint64 widest, qint64 spanned) {
        const double before = double(table.rows) * double(table.widest + table.spanned);
        table.rows = rows;
        table.widest = widest;
        table.spanned = spanned;
        r_.plain_ += Cell * (double(rows) * double(widest + spanned) - before);
    }

    Reading& r_;
    const double budget_;
    const size_t seed_ = QHashSeed::globalSeed();
    std::vector<Open> open_;
    bool lastIsStyle_ = false;
    SheetCounter style_;
};

Reading::Reading(const QString& html, double budget, pagehtml::tags::EntityDecoder decode) {
    using namespace pagehtml::tags;
    const Part part = readPart(html);
    const QStringView read = QStringView(html).mid(part.from, part.to - part.from);
    plain_ += Character * double(read.size());
    NodeTree tree(*this, budget);
    TagDetails details;
    TagReader reader(read, details, decode);
    qsizetype textFrom = 0;
    for (Tag tag; reader.next(tag);) {
        // Preformatted text makes a block of every line break, written or
        // as an entity.
        const QStringView text = read.mid(textFrom, tag.begin - textFrom);
        for (const QChar c : text)
            if (c == u'\n' || c == u'&' || c == QChar::ParagraphSeparator)
                plain_ += Block;
        tree.text(text);
        textFrom = tag.end;
        if (tag.kind == Tag::Opening)
            tree.opening(details);
        else if (tag.kind == Tag::Closing)
            tree.closing(details);
        if (tree.over())
            return;
    }
    for (const QChar c : read.mid(textFrom))
        if (c == u'\n' || c == u'&' || c == QChar::ParagraphSeparator)
            plain_ += Block;
}

double Reading::work(const Sheets& more) const {
    Sheets all = own_;
    all += more;
    return plain_ + SheetParse * all.sheets + SheetCharacter * all.characters +
           perMatch_ * (Match * (all.sheets + all.selectors) + Declaration * all.declarations) +
           perWalkStep_ * WalkStep * all.walking + perSiblingStep_ * SiblingStep * all.siblings +
           perAttribute_ * AttributeStep * all.attributes;
}

} // namespace pagework
