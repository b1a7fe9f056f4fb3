#include "platform/core/PageHtml.h"

#include <string_view>

// The rules below are those of Qt's rich-text reader (QTextHtmlParser and
// the importer in front of it), taken from its source and tried against it;
// tst_widgets and fuzz_page_pictures hold the reader to them.  The reader
// splits a page into tags the same way whatever the tags are: a '<' opens a
// tag wherever it stands in text (unless an entity before it takes it in),
// and a tag ends where its name, attributes and the rest up to its '>' end.
// So the tags of a page, and which of them are pictures, are found in one
// pass, as the reader finds them.
//
// What the reader makes of the text after a tag depends on the nodes it
// built before it, not only on the tags around it: after a picture the text
// goes into a node of its own under the picture's parent, where without the
// picture it would join the node before.  That node may be a table or a row,
// whose own text the reader drops, or the empty node a hidden part (a title,
// a head) left behind and that keeps its hiddenness.  So a picture past the
// cap is not simply cut out: an empty element takes its place, which the
// reader builds a node of in the same place.

namespace pagehtml {

namespace {

const QLatin1String StartMarker("<!--StartFragment-->");
const QLatin1String EndMarker("<!--EndFragment-->");
// The marker of Qt 3's rich text, which the reader keeps for a fragment.
const QLatin1String Qt3Marker("<meta name=\"qrichtext\" content=\"1\" />");

// What stands where a picture past the cap stood: an empty inline element,
// a node in the picture's place and under its parent, followed by a new
// node for the text after it, as the picture was.  No entity reads across
// it, as none read across the picture.  The reader keeps the space after a
// picture even where it drops one (at the start of a line, after a table or
// a list): after an element whose white space is kept as written, it keeps
// it too, though the element holds none.
const QLatin1String Placeholder("<span style=\"white-space:pre\"></span>");
// A closing tag "</img>" closes a picture that is the node before the last
// one, and the reader goes on with a new node under the picture's parent.
// Right after the picture, with only text since, the last node is the text
// after it, under that parent: a closing tag with an empty name, which
// closes the last text node, does the same.
const QLatin1String ClosingText("</ >");
// Past that, only an element that holds nothing (a picture, a line break, a
// meta tag, a rule) can be closed so, and only while it is the node before
// the last one, as the picture would be: a line break, the one of them that
// the reader also builds like a picture, takes its place, shown as a break.
const QLatin1String ClosablePlaceholder("<br >");
const QLatin1String ClosingPlaceholder("</br >");
// A closing "</br>" that the reader ignores after a picture, but would take
// for the placeholder's: a closing tag that closes nothing here.
const QLatin1String IgnoredClosing("</img >");

// The part of a page the reader reads, [from, to): a page that marks a
// clipboard fragment is cut to it, once.
struct Part {
    qsizetype from = 0;
    qsizetype to = 0;
    bool cut = false;
};

Part readPart(QStringView html) {
    const qsizetype start = html.indexOf(StartMarker);
    if (start < 0)
        return {0, html.size(), false};
    const qsizetype end = html.indexOf(EndMarker);
    return {start, start < end ? end : html.size(), true};
}

// A word of a tag as the reader compares it with the names that matter
// here: lowercased, and for a closing tag with the white space at its ends
// left out.  Only ASCII letters and the Kelvin sign, which lowercases to 'k',
// lowercase to an ASCII letter, and no character lowercases to fewer
// characters than it has.
class Name {
public:
    explicit Name(bool trimmed = false) : trimmed_(trimmed) {}

    void add(char32_t c) {
        read_ = true;
        if (QChar::isSpace(c)) {
            if (!trimmed_)
                mismatch_ = true;
            else if (size_ > 0)
                ended_ = true;
            return;
        }
        char lower = 0;
        if (c == 0x212A)
            lower = 'k';
        else if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
            lower = char(c | 0x20);
        if (lower == 0 || ended_ || size_ == Longest) {
            mismatch_ = true;
            return;
        }
        letters_[size_++] = lower;
    }
    // A character that an entity stands for, as the reader writes it.
    void addCode(char32_t code) {
        if (QChar::requiresSurrogates(code)) {
            add(QChar::highSurrogate(code));
            add(QChar::lowSurrogate(code));
        } else {
            add(code);
        }
    }
    bool empty() const { return !read_; }
    bool is(std::string_view lower) const {
        return !mismatch_ && std::string_view(letters_, size_) == lower;
    }

private:
    static constexpr int Longest = 5;
    char letters_[Longest] = {};
    int size_ = 0;
    bool trimmed_;
    bool read_ = false;
    bool ended_ = false;
    bool mismatch_ = false;
};

// A word whose name does not matter, such as an attribute's value.
struct AnyWord {
    void add(char32_t) {}
    void addCode(char32_t) {}
};

// One tag as the reader reads it: [begin, end) of the text, `begin` at its
// '<'.
struct Tag {
    enum Kind { Declaration, Opening, Closing };
    // The names that matter here: the elements that hold nothing (a
    // picture, a line break, and a meta tag or a rule), and the others.
    enum Element { Picture, LineBreak, OtherEmpty, Other };
    qsizetype begin = 0;
    qsizetype end = 0;
    Kind kind = Declaration;
    Element element = Other;
    // An opening tag that brings the page a style sheet: a style or link
    // element, or a style attribute.
    bool styles = false;
};

// Reads the tags of a text in the reader's way, one after the other.
class TagReader {
public:
    explicit TagReader(QStringView text) : t_(text), len_(text.size()) {}

    bool next(Tag& tag) {
        // The text up to the next '<'.  An entity the reader decodes is read
        // whole, and the reader's reading of numbers stops at a NUL, so an
        // entity such as "&#1\0<a;" takes a '<' with it.
        for (;;) {
            if (open_ < pos_)
                open_ = find(u'<');
            if (open_ == len_)
                return false;
            if (amp_ < pos_)
                amp_ = find(u'&');
            if (amp_ > open_)
                break;
            pos_ = amp_ + 1;
            entity();
        }
        tag = Tag();
        tag.begin = open_;
        pos_ = open_ + 1;
        readTag(tag);
        tag.end = pos_;
        return true;
    }

private:
    qsizetype find(char16_t c) const {
        const qsizetype found = t_.indexOf(c, pos_);
        return found < 0 ? len_ : found;
    }

    bool at(char16_t c, qsizetype ahead = 0) const {
        return pos_ + ahead < len_ && t_[pos_ + ahead] == c;
    }

    void eatSpace() {
        while (pos_ < len_ && t_[pos_].isSpace() && t_[pos_] != QChar::ParagraphSeparator)
            ++pos_;
    }

    void skipPast(char16_t c) {
        const qsizetype found = t_.indexOf(c, pos_);
        pos_ = found < 0 ? len_ : found + 1;
    }

    static Tag::Element element(const Name& name) {
        if (name.is("img"))
            return Tag::Picture;
        if (name.is("br"))
            return Tag::LineBreak;
        if (name.is("meta") || name.is("hr"))
            return Tag::OtherEmpty;
        return Tag::Other;
    }

    // The tag after a '<'.
    void readTag(Tag& tag) {
        eatSpace();
        if (at(u'!')) {
            // A comment runs to "-->", any other declaration to its '>'.
            ++pos_;
            if (at(u'-') && at(u'-', 1)) {
                const qsizetype end = t_.indexOf(QLatin1String("-->"), pos_ + 2);
                pos_ = end < 0 ? len_ : end + 3;
            } else {
                skipPast(u'>');
            }
            tag.kind = Tag::Declaration;
            return;
        }
        if (at(u'/')) {
            ++pos_;
            Name name(true);
            word(name);
            skipPast(u'>');
            tag.kind = Tag::Closing;
            tag.element = element(name);
            return;
        }
        Name name;
        word(name);
        tag.kind = Tag::Opening;
        tag.element = element(name);
        tag.styles = name.is("style") || name.is("link");
        // Attributes only after a space; the tag then runs to its '>'.
        if (pos_ < len_ && t_[pos_].isSpace())
            tag.styles = attributes() || tag.styles;
        skipPast(u'>');
    }

    // Whether one of the attributes is a style.
    bool attributes() {
        bool style = false;
        while (pos_ < len_) {
            eatSpace();
            if (at(u'>') || at(u'/'))
                break;
            Name key;
            word(key);
            if (key.empty())
                break;
            style = style || key.is("style");
            eatSpace();
            if (at(u'=')) {
                ++pos_;
                eatSpace();
                AnyWord value;
                word(value);
            }
        }
        return style;
    }

    // A word, quoted or not, with its entities where the reader decodes
    // them.
    template <typename Word> void word(Word& name) {
        const auto take = [&](QChar c, bool entities) {
            if (c != u'&' || !entities)
                name.add(c.unicode());
            else if (const char32_t code = entity(); code != NoEntity)
                name.addCode(code);
            else
                name.add(u'&');
        };
        if (at(u'"')) {
            ++pos_;
            while (pos_ < len_) {
                const QChar c = t_[pos_++];
                if (c == u'"')
                    break;
                take(c, true);
            }
        } else if (at(u'\'')) {
            ++pos_;
            while (pos_ < len_) {
                const QChar c = t_[pos_++];
                // A single quote ends the word unless a backslash stands
                // before it.
                if (c == u'\'' && t_[pos_ - 2] != u'\\')
                    break;
                take(c, false);
            }
        } else {
            while (pos_ < len_) {
                const QChar c = t_[pos_];
                if (c == u'>' || c == u'<' || c == u'=' || c.isSpace() ||
                    (c == u'/' && at(u'>', 1)))
                    break;
                ++pos_;
                take(c, true);
            }
        }
    }

    static constexpr char32_t NoEntity = ~char32_t(0);

    // The character of an entity after a '&' at t_[pos_ - 1], and the text
    // goes on after it; NoEntity where the reader keeps the '&' itself.  Of
    // the named entities only the spaces matter here: no other stands for an
    // ASCII letter, a space or a character that ends a word.
    char32_t entity() {
        const qsizetype from = pos_;
        qsizetype end = from;
        // Up to eight characters and a semicolon, or the end of the text.
        while (end < len_) {
            const QChar c = t_[end++];
            if (c.isSpace() || end - from > 9)
                return NoEntity;
            if (c == u';')
                break;
        }
        QStringView entity = t_.mid(from, end - from);
        if (entity.endsWith(u';'))
            entity.chop(1);
        char32_t code = NoEntity;
        if (entity.startsWith(u'#'))
            code = entity.size() >= 2 ? number(entity.mid(1)) : NoEntity;
        else
            code = namedSpace(entity);
        if (code != NoEntity)
            pos_ = end;
        return code;
    }

    static char32_t namedSpace(QStringView name) {
        if (name == QLatin1String("nbsp"))
            return 0x00A0;
        if (name == QLatin1String("ensp"))
            return 0x2002;
        if (name == QLatin1String("emsp"))
            return 0x2003;
        if (name == QLatin1String("thinsp"))
            return 0x2009;
        return NoEntity;
    }

    static char32_t number(QStringView digits) {
        int base = 10;
        if (digits[0].toLower() == u'x') {
            digits = digits.mid(1);
            base = 16;
        }
        bool ok = false;
        const uint code = digits.toUInt(&ok, base);
        if (!ok)
            return NoEntity;
        // Codes 0x80 to 0x9F stand for the characters of Windows-1252 in
        // their places.  Some are letters (ƒ, Š, Œ, Ž, š, œ, ž, Ÿ), but none
        // is a space, and none lowercases to an ASCII letter, so any
        // character of that kind stands for all of them here.
        if (code >= 0x80 && code < 0xA0)
            return QChar::ReplacementCharacter;
        return code;
    }

    QStringView t_;
    qsizetype len_;
    qsizetype pos_ = 0;
    // The next '<' and '&' at or after where they were last looked for.
    qsizetype open_ = -1;
    qsizetype amp_ = -1;
};

// Whether an entity of the text, if it is one the reader keeps as written,
// reads as far as its end: the reader reads an entity up to a semicolon,
// across tags too, and gives up at a space, or at a tenth character (which
// it reads all the same; at the end of the text there is none).
bool entityReachesEnd(QStringView text) {
    for (qsizetype at = text.size() - 1; at >= 0 && at >= text.size() - 10; --at) {
        if (text[at] == u'&')
            return true;
        if (text[at] == u';' || text[at].isSpace())
            return false;
    }
    return false;
}

// The page as the tags past the cap leave it, built as the tags are read.
//
// The pictures past the cap come in runs: pictures with nothing between
// them that the reader builds a node of, only text and declarations.  Of a
// run, the first picture is replaced by the placeholder; so is the last,
// unless the run's pictures stand right next to each other, so that the node
// before whatever follows the run is as empty or as full as it was.  The
// pictures between them are cut out whole, and their text meets.  A page
// with a style sheet, though, may make a paragraph empty ("-qt-paragraph-
// type: empty"), of which the reader skips as many nodes as it has elements:
// there every picture past the cap is replaced, so that the nodes stay as
// many as they were.
class Cutter {
public:
    Cutter(const QString& html, Part part, int count) : html_(html), part_(part), count_(count) {}

    void take(Tag tag) {
        tag.begin += part_.from;
        tag.end += part_.from;
        switch (tag.kind) {
        case Tag::Declaration:
            return;
        case Tag::Opening:
            if (tag.element == Tag::Picture && ++seen_ > count_) {
                cut(tag);
                return;
            }
            endRun();
            styled_ = styled_ || tag.styles;
            if (tag.element != Tag::Other)
                lastLeafCut_ = false;
            return;
        case Tag::Closing: {
            // Right after a picture past the cap, a closing "</img>" gives
            // the empty node after the picture the picture's parent once
            // more, which it has: it changes nothing, and the run goes on.
            if (inRun_ && tag.element == Tag::Picture && tag.begin == lastCutEnd_) {
                from_ = tag.end;
                lastCutEnd_ = tag.end;
                return;
            }
            const bool rightAfterCut = inRun_;
            endRun();
            // A closing tag of an element that holds nothing is read as
            // closing the last such element, when it is the node before the
            // last one.
            if (!lastLeafCut_)
                return;
            if (tag.element == Tag::Picture && rightAfterCut) {
                replace(tag, ClosingText);
            } else if (tag.element == Tag::Picture) {
                makeClosable();
                replace(tag, ClosingPlaceholder);
            } else if (tag.element == Tag::LineBreak) {
                replace(tag, IgnoredClosing);
            }
            return;
        }
        }
    }

    QString result() {
        if (!cutting_)
            return html_;
        endRun();
        kept_ += QStringView(html_).mid(from_);
        // The reader keeps the marker of Qt 3's rich text for a fragment when
        // the page holds it anywhere; one that stood only inside a tag
        // replaced goes before the fragment, where it is not read.
        if (part_.cut && !kept_.contains(Qt3Marker) && html_.contains(Qt3Marker))
            kept_.prepend(Qt3Marker);
        return std::move(kept_);
    }

private:
    void cut(const Tag& tag) {
        if (inRun_ && !styled_) {
            settleAsCutOut();
            nextToLast_ = nextToLast_ && tag.begin == lastCutEnd_;
            copyTo(tag.begin);
            pending_ = true;
        } else {
            endRun();
            copyTo(tag.begin);
            placeholder();
            inRun_ = true;
            nextToLast_ = true;
        }
        from_ = tag.end;
        lastCutEnd_ = tag.end;
        lastLeafCut_ = true;
    }

    // The last picture of a run, now that the run is over.
    void endRun() {
        if (pending_) {
            if (nextToLast_)
                settleAsCutOut();
            else
                placeholder();
        }
        pending_ = false;
        inRun_ = false;
    }

    // A picture cut out whole, where the page as kept so far ends.  Between
    // two tags there is only text, so the text on either side meets.  Only an
    // entity can read across the cut: one that ran into the picture and was
    // kept as written.  A space in the cut ends it there as before.
    void settleAsCutOut() {
        // Where nothing was kept since the last tag put in or the last space,
        // no entity reads so far.
        if (pending_ && kept_.size() != endsSafely_ &&
            entityReachesEnd(QStringView(kept_).mid(part_.from))) {
            kept_ += u' ';
            endsSafely_ = kept_.size();
        }
        pending_ = false;
    }

    void placeholder() {
        placeholderAt_ = kept_.size();
        kept_ += Placeholder;
        endsSafely_ = kept_.size();
        placeholderClosable_ = false;
    }

    void makeClosable() {
        if (placeholderClosable_)
            return;
        kept_.replace(placeholderAt_, Placeholder.size(), ClosablePlaceholder);
        placeholderClosable_ = true;
        endsSafely_ = -1;
    }

    void replace(const Tag& tag, QLatin1String with) {
        copyTo(tag.begin);
        kept_ += with;
        endsSafely_ = kept_.size();
        from_ = tag.end;
    }

    void copyTo(qsizetype at) {
        if (!cutting_) {
            kept_.reserve(html_.size());
            cutting_ = true;
        }
        if (at > from_)
            kept_ += QStringView(html_).mid(from_, at - from_);
    }

    const QString& html_;
    const Part part_;
    const int count_;
    int seen_ = 0;
    // Whether the page has brought a style sheet so far.
    bool styled_ = false;

    QString kept_;
    bool cutting_ = false;
    qsizetype endsSafely_ = -1;
    qsizetype from_ = 0; // of the page, what is not yet in kept_

    // The run of pictures past the cap being read, and its last picture so
    // far, which ends kept_ until the run is over.
    bool inRun_ = false;
    bool pending_ = false;
    bool nextToLast_ = true;
    qsizetype lastCutEnd_ = 0;

    // Whether the last element read that holds nothing was a picture past
    // the cap, and where its placeholder (or its run's last one) stands.
    bool lastLeafCut_ = false;
    qsizetype placeholderAt_ = 0;
    bool placeholderClosable_ = false;
};

} // namespace

QString withPicturesUpTo(const QString& html, int count) {
    const Part part = readPart(html);
    Cutter cutter(html, part, count);
    TagReader reader(QStringView(html).mid(part.from, part.to - part.from));
    for (Tag tag; reader.next(tag);)
        cutter.take(tag);
    return cutter.result();
}

} // namespace pagehtml
