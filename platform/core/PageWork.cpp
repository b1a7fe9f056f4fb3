#include "platform/core/PageWork.h"

#include <QSet>

#include <algorithm>
#include <iterator>
#include <limits>
#include <string_view>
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
    Pre,
    Link,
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
    {"link", Id::Link, Display::None},
    {"meta", Id::Meta, Display::None},
    {"nobr", Id::Other, Display::Inline},
    {"ol", Id::Ol, Display::Block},
    {"p", Id::P, Display::Block},
    {"pre", Id::Pre, Display::Block},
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

static_assert(std::is_sorted(std::begin(Elements), std::end(Elements),
                             [](const Element& a, const Element& b) {
                                 return std::string_view(a.name) < std::string_view(b.name);
                             }),
              "the elements are looked up by name in order");

Element lookup(const QString& name) {
    const auto found = std::lower_bound(
        std::begin(Elements), std::end(Elements), name,
        [](const Element& e, const QString& n) { return QLatin1String(e.name) < n; });
    if (found != std::end(Elements) && name == QLatin1String(found->name))
        return *found;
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

// The reader's nodes, followed tag by tag as it builds them: each node's
// parent, name and kind, and the text of the last one, which decides
// whether the next node takes its place.
//
// Nodes are not only opened and closed: a text node left empty is taken
// over by the next node, so the node before the last may be one that was
// closed long before, and a closing tag of an element that holds nothing
// ("</img>") returns to that one's parent.  Whether a text node stays empty
// turns on white space, which the reader drops after a declaration, and
// line breaks at the ends of a block, unless the node keeps white space as
// written ("white-space: pre", a <pre>, Qt 3's rich text).  The tree knows
// which nodes may keep it; once the text of such a node might have been kept
// or dropped, it counts a closing tag that could return to an old parent as
// over any budget.
class NodeTree {
public:
    NodeTree(Reading& reading, double budget, QStringView page,
             pagehtml::tags::EntityDecoder decode)
        : r_(reading), budget_(budget), page_(page), decode_(decode) {
        nodes_.push_back(Node{}); // the root
    }

    bool over() const { return unbounded_ || r_.work() > budget_; }

    // Text between tags, [from, to) of the page, after a declaration or not.
    void text(qsizetype from, qsizetype to, bool afterDeclaration) {
        Node& last = nodes_.back();
        if (afterDeclaration) {
            const qsizetype start = from;
            while (from < to && page_[from].isSpace() && page_[from] != QChar::ParagraphSeparator)
                ++from;
            unsure_ = unsure_ || (from > start && (last.keeps || qt3_));
        }
        if (from == to)
            return;
        if (last.id == Id::Style) {
            style_.feed(page_.mid(from, to - from));
            // A sheet that may set white space, or stands for more than it
            // writes, may keep it in every node after it.
            const QStringView tail = page_.mid(std::max(from - 8, qsizetype(0)), to - from);
            sheetsKeep_ = sheetsKeep_ ||
                          tail.contains(QLatin1String("white"), Qt::CaseInsensitive) ||
                          tail.contains(u'\\') || tail.contains(u'&') || tail.contains(u'@');
        }
        if (last.text >= 2)
            return;
        // Eleven characters are at least two, whatever entities they hold.
        if (to - from > 10) {
            last.text = 2;
            return;
        }
        const QString decoded = pagehtml::tags::decodedText(page_, from, to, decode_);
        if (last.text == 0 && decoded.size() == 1)
            last.spaceText = decoded[0].isSpace();
        last.text = std::min<qsizetype>(2, last.text + decoded.size());
    }

    void opening(const pagehtml::tags::TagDetails& tag, qsizetype end) {
        qsizetype p = last();
        while (p > 0 && !nodes_[p].named)
            p = nodes_[p].parent;
        qsizetype index = newNode(p);
        Node& n = nodes_[index];
        n.named = !tag.name.isEmpty();
        n.name = tag.name;
        const Element e = lookup(tag.name);
        n.id = e.id;
        if (e.id != Id::Unknown)
            n.display = e.display; // an unknown element keeps what the node was
        n.attributes = tag.attributes;
        index = resolveParent(index, tag);
        resolveNode(index);
        Node& placed = nodes_[index];
        placed.keeps = placed.keeps || sheetsKeep_ || tag.keepsSpace || e.id == Id::Pre;
        // A block that keeps white space drops the line break after its tag.
        unsure_ = unsure_ || (placed.keeps && placed.display == Display::Block &&
                              end < page_.size() && page_[end] == u'\n');
        afterVoid_ = -1;
        if (e.id == Id::Style)
            style_ = SheetCounter();
        if (holdsNothing(e.id) || tag.closedAtOnce) {
            const qsizetype text = newNode(nodes_[index].parent);
            resolveNode(text);
            if (holdsNothing(e.id)) {
                afterVoid_ = index;
                built_.insert(e.id);
            }
        }
        // A linked sheet may set white space for every node after it; Qt 3's
        // rich text keeps it everywhere.
        sheetsKeep_ = sheetsKeep_ || e.id == Id::Link;
        qt3_ = qt3_ || (e.id == Id::Meta && tag.qt3);
    }

    void closing(const pagehtml::tags::TagDetails& tag) {
        r_.plain_ += Closing;
        if (nodes_.back().id == Id::Style) {
            // The reader reads a style sheet from the style element's text
            // when a closing tag follows it (any closing tag, and again at
            // the next one while the element stays the last node).
            r_.own_ += style_.size();
        }
        const QString& name = tag.name;
        const bool named = !tag.name.isEmpty();
        qsizetype p = last();
        // A closing tag of an element that holds nothing closes the one just
        // before the last node.
        if (const Id id = lookup(tag.name).id; holdsNothing(id)) {
            // Which node is the one before the last turns on whether text
            // nodes stayed empty, and so on white space the page may keep:
            // certain only right after such an element, when nothing else
            // was built since.
            if (unsure_ && afterVoid_ < 0 && built_.contains(id)) {
                unbounded_ = true;
                return;
            }
            if (p > 0 && nodes_[p - 1].named && nodes_[p - 1].name == name &&
                holdsNothing(nodes_[p - 1].id))
                --p;
        }
        qsizetype steps = 0;
        while (p > 0 && !(nodes_[p].named == named && (!named || nodes_[p].name == name))) {
            p = nodes_[p].parent;
            ++steps;
        }
        r_.plain_ += Step * double(steps);
        if (p == 0)
            return;
        // A block that keeps white space drops the line break before its
        // closing tag.
        unsure_ = unsure_ || (nodes_[p].keeps && nodes_[p].display == Display::Block &&
                              nodes_.back().text > 0);
        const qsizetype text = newNode(nodes_[p].parent);
        resolveNode(text);
        afterVoid_ = -1;
    }

private:
    struct Node {
        qsizetype parent = 0;
        // The name as the reader compares it (a hash would not do: Qt's own
        // takes "b" and "b\0" for one).
        QString name;
        bool named = false;
        Id id = Id::Unknown;
        Display display = Display::Inline;
        // The node's own text: none, one character or more (counted to 2),
        // and whether its one character is white space.
        int text = 0;
        bool spaceText = false;
        // Whether the node may keep white space as written.
        bool keeps = false;
        int attributes = 0;
        int children = 0;
        int depth = 0;
        // Over this node and those above it: the sum of their depths, of
        // their places among their siblings squared, and of their
        // attributes.
        double depths = 0;
        double places = 0;
        double attributeSum = 0;
        // The list and the table this node stands in (0 for none); for a
        // list its items, for a table its rows, its widest row and the
        // columns that cells spanning rows take, for a row its columns.
        qsizetype list = 0;
        qsizetype table = 0;
        qint64 items = 0;
        qint64 rows = 0;
        qint64 widest = 0;
        qint64 spanned = 0;
        qint64 columns = 0;
    };

    qsizetype last() const { return qsizetype(nodes_.size()) - 1; }

    // A node under `parent`: the last node taken over when it is a text
    // node left empty (or holding a single space after a block), else a
    // new one.
    qsizetype newNode(qsizetype parent) {
        const Node& lastNode = nodes_.back();
        bool reuse = false;
        if (nodes_.size() > 1 && !lastNode.named) {
            if (lastNode.text == 0) {
                reuse = true;
            } else if (lastNode.text == 1 && lastNode.spaceText) {
                qsizetype sibling = last() - 1;
                while (sibling > 0 && nodes_[sibling].parent != lastNode.parent &&
                       nodes_[sibling].display == Display::Inline)
                    sibling = nodes_[sibling].parent;
                reuse = nodes_[sibling].display != Display::Inline;
            }
        }
        if (reuse) {
            Node& n = nodes_.back();
            const Display display = n.display;
            n = Node();
            n.display = display;
        } else {
            nodes_.push_back(Node{});
        }
        nodes_.back().parent = parent;
        return last();
    }

    // The node's parent by the reader's rules; returns where the node
    // stands now (nodes made around it go before it).
    qsizetype resolveParent(qsizetype index, const pagehtml::tags::TagDetails& tag) {
        const Id id = nodes_[index].id;
        qsizetype p = nodes_[index].parent;
        double steps = 0;
        // A cell outside a row, or a row outside a table, gets them made.
        if (id == Id::Td && !find(Id::Tr, p, steps)) {
            index = madeBefore(index, p, Id::Table, QStringLiteral("table"));
            index = madeBefore(index, index - 1, Id::Tr, QStringLiteral("tr"));
            p = index - 1;
        }
        if (id == Id::Tr && !find(Id::Table, p, steps)) {
            index = madeBefore(index, p, Id::Table, QStringLiteral("table"));
            p = index - 1;
        }
        // A paragraph closes the inline elements of a paragraph it stands
        // in.
        if (id == Id::P) {
            qsizetype q = p;
            while (q > 0 && nodes_[q].display != Display::Block) {
                q = nodes_[q].parent;
                ++steps;
            }
            if (q > 0 && nodes_[q].id == Id::P)
                p = q;
        }
        if ((id == Id::P || id == Id::Li) && nodes_[p].id == id)
            p = nodes_[p].parent;
        while ((p > 0 && !allowedIn(id, nodes_[p].id)) || holdsNothing(nodes_[p].id)) {
            p = nodes_[p].parent;
            ++steps;
        }
        Node& parent = nodes_[p];
        Node& n = nodes_[index];
        n.parent = p;
        const double place = double(++parent.children);
        n.depth = parent.depth + 1;
        n.depths = parent.depths + n.depth;
        n.places = parent.places + place * place;
        n.attributeSum = parent.attributeSum + n.attributes;
        n.list = (id == Id::Ul || id == Id::Ol) ? index : parent.list;
        n.table = id == Id::Table ? index : parent.table;
        charge(index, tag, steps);
        return index;
    }

    // A node the reader makes itself, around a cell or a row written
    // outside its table: made before the node at `index`, under `parent`,
    // imported like any other, passed as an ancestor, but not among its
    // parent's children.  Returns where the node at `index` stands now.
    qsizetype madeBefore(qsizetype index, qsizetype parent, Id id, const QString& name) {
        Node made;
        made.parent = parent;
        made.named = true;
        made.name = name;
        made.id = id;
        const Node& p = nodes_[parent];
        made.depth = p.depth + 1;
        made.depths = p.depths + made.depth;
        made.places = p.places;
        made.attributeSum = p.attributeSum;
        made.list = p.list;
        made.table = p.table;
        nodes_.insert(nodes_.begin() + index, made);
        const qsizetype at = index;
        if (id == Id::Table) {
            nodes_[at].table = at;
        } else {
            nodes_[at].places += 1; // the row is its table's child
            ++nodes_[parent].children;
            addRow(nodes_[nodes_[parent].table]);
        }
        r_.plain_ += Opening;
        return index + 1;
    }

    // What a node takes from its parent.
    void resolveNode(qsizetype index) {
        Node& n = nodes_[index];
        if (nodes_[n.parent].display == Display::None)
            n.display = Display::None;
        n.keeps = nodes_[n.parent].keeps;
    }

    bool find(Id id, qsizetype from, double& steps) const {
        for (qsizetype q = from; q > 0; q = nodes_[q].parent, ++steps)
            if (nodes_[q].id == id)
                return true;
        return false;
    }

    // The work of the node the reader has just placed.
    void charge(qsizetype index, const pagehtml::tags::TagDetails& tag, double steps) {
        const Node& n = nodes_[index];
        Node& parent = nodes_[n.parent];
        const double depth = n.depth;
        // The reader walks to the root for every node: for its style from
        // its ancestors, and in the importer to find where the node closes.
        r_.plain_ += Opening + Step * steps + DepthStep * (depth + 1);
        r_.perMatch_ += depth + 1;
        r_.perWalkStep_ += n.depths;
        r_.perSiblingStep_ += n.places;
        r_.perAttribute_ += n.attributeSum;
        if (r_.pictureDepths_ && n.id == Id::Img)
            r_.pictureDepths_->append(int(depth) - 1);

        // Numbering a list item, or a block in a list, looks through the
        // items before it.
        if (parent.list > 0 && (n.id == Id::Li || n.display == Display::Block)) {
            Node& list = nodes_[parent.list];
            r_.plain_ += ItemStep * double(list.items);
            list.items += n.id == Id::Li;
        }
        // A table is made of as many cells as its rows times its widest row,
        // and a cell spanning rows widens the rows it spans.
        if (n.id == Id::Tr && parent.table > 0)
            addRow(nodes_[parent.table]);
        if ((n.id == Id::Td || n.id == Id::Th) && parent.id == Id::Tr && parent.table > 0) {
            const qint64 span = std::clamp(tag.colspan, 1, MaxColspan);
            parent.columns += span;
            Node& table = nodes_[parent.table];
            resize(table, table.rows, std::max(table.widest, parent.columns),
                   table.spanned + (tag.rowspan > 1 ? span : 0));
        }
    }

    void addRow(Node& table) { resize(table, table.rows + 1, table.widest, table.spanned); }

    void resize(Node& table, qint64 rows, qint64 widest, qint64 spanned) {
        const double before = double(table.rows) * double(table.widest + table.spanned);
        table.rows = rows;
        table.widest = widest;
        table.spanned = spanned;
        r_.plain_ += Cell * (double(rows) * double(widest + spanned) - before);
    }

    Reading& r_;
    const double budget_;
    const QStringView page_;
    const pagehtml::tags::EntityDecoder decode_;
    std::vector<Node> nodes_;
    SheetCounter style_;
    // Whether the style sheets read so far may keep white space, whether
    // the page is Qt 3's rich text, and whether a node's text might have
    // been kept or dropped.
    bool sheetsKeep_ = false;
    bool qt3_ = false;
    bool unsure_ = false;
    // The element holding nothing whose text node is the last node, and the
    // kinds of such elements built so far.
    qsizetype afterVoid_ = -1;
    QSet<Id> built_;
    bool unbounded_ = false;
};

PictureDepths pictureDepths(const QString& html, pagehtml::tags::EntityDecoder decode) {
    PictureDepths result;
    Reading reading;
    reading.pictureDepths_ = &result.depths;
    reading.read(html, std::numeric_limits<double>::infinity(), decode);
    result.stopped = reading.unbounded_;
    return result;
}

Reading::Reading(const QString& html, double budget, pagehtml::tags::EntityDecoder decode) {
    read(html, budget, decode);
}

void Reading::read(const QString& html, double budget, pagehtml::tags::EntityDecoder decode) {
    using namespace pagehtml::tags;
    const Part part = readPart(html);
    const QStringView read = QStringView(html).mid(part.from, part.to - part.from);
    plain_ += Character * double(read.size());
    // Preformatted text makes a block of every line break, written or as
    // an entity.
    const auto blocks = [&](QStringView text) {
        for (const QChar c : text)
            if (c == u'\n' || c == u'&' || c == QChar::ParagraphSeparator)
                plain_ += Block;
    };
    NodeTree tree(*this, budget, read, decode);
    TagDetails details;
    TagReader reader(read, details, decode);
    qsizetype textFrom = 0;
    bool afterDeclaration = false;
    for (Tag tag; reader.next(tag);) {
        blocks(read.mid(textFrom, tag.begin - textFrom));
        tree.text(textFrom, tag.begin, afterDeclaration);
        textFrom = tag.end;
        afterDeclaration = tag.kind == Tag::Declaration;
        if (tag.kind == Tag::Opening)
            tree.opening(details, tag.end);
        else if (tag.kind == Tag::Closing)
            tree.closing(details);
        if (tree.over()) {
            unbounded_ = true;
            return;
        }
    }
    blocks(read.mid(textFrom));
}

double Reading::work(const Sheets& more) const {
    if (unbounded_)
        return std::numeric_limits<double>::infinity();
    Sheets all = own_;
    all += more;
    return plain_ + SheetParse * all.sheets + SheetCharacter * all.characters +
           perMatch_ * (Match * (all.sheets + all.selectors) + Declaration * all.declarations) +
           perWalkStep_ * WalkStep * all.walking + perSiblingStep_ * SiblingStep * all.siblings +
           perAttribute_ * AttributeStep * all.attributes;
}

} // namespace pagework
