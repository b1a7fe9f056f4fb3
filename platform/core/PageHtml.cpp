#include "platform/core/PageHtml.h"

// The rules below are those of Qt's rich-text reader (QTextHtmlParser and
// the importer in front of it), taken from its source and tried against it;
// tst_widgets and fuzz_page_pictures hold the reader to them.  The reader
// splits a page into tags the same way whatever the tags are: a '<' opens a
// tag wherever it stands in text (unless an entity before it takes it in),
// and a tag ends where its name, attributes and the rest up to its '>' end.
// So the tags of a page, and which of them are pictures, are found in one
// pass, as the reader finds them.

namespace pagehtml {

namespace {

const QLatin1String StartMarker("<!--StartFragment-->");
const QLatin1String EndMarker("<!--EndFragment-->");
// The marker of Qt 3's rich text, which the reader keeps for a fragment.
const QLatin1String Qt3Marker("<meta name=\"qrichtext\" content=\"1\" />");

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

// Whether the characters of a word spell "img" in any case.  No other
// character lowercases to one of its letters, and none lowercases to fewer
// characters than it has, so the word is its three letters and no more.
class ImgSpelling {
public:
    void add(char16_t c) {
        any_ = true;
        if (length_ < 3 && char16_t(c | 0x20) == u"img"[length_])
            ++length_;
        else
            length_ = Mismatch;
    }
    // A character that an entity stands for.
    void add(char32_t code) {
        if (QChar::requiresSurrogates(code)) {
            add(QChar::highSurrogate(code));
            add(QChar::lowSurrogate(code));
        } else {
            add(char16_t(code));
        }
    }
    bool empty() const { return !any_; }
    bool isImg() const { return length_ == 3; }

private:
    static constexpr int Mismatch = 4;
    int length_ = 0;
    bool any_ = false;
};

// One tag as the reader reads it: [begin, end) of the text, `begin` at its
// '<'.
struct Tag {
    qsizetype begin = 0;
    qsizetype end = 0;
    bool picture = false;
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
            numericEntity();
        }
        tag.begin = open_;
        pos_ = open_ + 1;
        tag.picture = readTag();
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

    // The tag after a '<'; whether it is a picture.
    bool readTag() {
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
            return false;
        }
        if (at(u'/')) {
            ++pos_;
            word();
            skipPast(u'>');
            return false;
        }
        const bool picture = word().isImg();
        // Attributes only after a space; the tag then runs to its '>'.
        if (pos_ < len_ && t_[pos_].isSpace())
            attributes();
        skipPast(u'>');
        return picture;
    }

    void attributes() {
        while (pos_ < len_) {
            eatSpace();
            if (at(u'>') || at(u'/'))
                return;
            if (word().empty())
                return;
            eatSpace();
            if (at(u'=')) {
                ++pos_;
                eatSpace();
                word();
            }
        }
    }

    // A word, quoted or not, with its entities where the reader decodes
    // them.  Only numeric entities matter: no named one stands for a letter
    // of "img", and none holds a character that ends a word.
    ImgSpelling word() {
        ImgSpelling spelling;
        const auto take = [&](QChar c, bool entities) {
            if (c != u'&' || !entities)
                spelling.add(c.unicode());
            else if (const char32_t code = numericEntity(); code != NoEntity)
                spelling.add(code);
            else
                spelling.add(u'&');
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
        return spelling;
    }

    static constexpr char32_t NoEntity = ~char32_t(0);

    // The code of a numeric entity after a '&' at t_[pos_ - 1], and the
    // text goes on after it; NoEntity where the reader keeps the '&' itself
    // or reads a named entity.
    char32_t numericEntity() {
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
        if (entity.size() < 2 || entity[0] != u'#')
            return NoEntity;
        entity = entity.mid(1);
        int base = 10;
        if (entity[0].toLower() == u'x') {
            entity = entity.mid(1);
            base = 16;
        }
        bool ok = false;
        const uint code = entity.toUInt(&ok, base);
        if (!ok)
            return NoEntity;
        pos_ = end;
        // Codes 0x80 to 0x9F stand for Windows-1252 characters, none of them
        // a letter.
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

} // namespace

QString withPicturesUpTo(const QString& html, int count) {
    const Part part = readPart(html);
    const QStringView read = QStringView(html).mid(part.from, part.to - part.from);
    // The tags past the cap are cut out whole.  Between two tags there is
    // only text, so the text on either side of a cut meets, and the reader
    // goes on from where the tag ended.  Only an entity can read across the
    // cut: one that ran into the tag and was kept as written.  A space in the
    // cut ends it there as before.
    QString kept;
    qsizetype from = 0; // of the page, what is not yet in `kept`
    int seen = 0;
    TagReader reader(read);
    for (Tag tag; reader.next(tag);) {
        if (!tag.picture || ++seen <= count)
            continue;
        if (seen == count + 1)
            kept.reserve(html.size());
        kept += QStringView(html).mid(from, part.from + tag.begin - from);
        // What comes before the part read is kept as it is, where it stood.
        if (entityReachesEnd(QStringView(kept).mid(part.from)))
            kept += u' ';
        from = part.from + tag.end;
    }
    if (seen <= count)
        return html;
    kept += QStringView(html).mid(from);
    // The reader keeps the marker of Qt 3's rich text for a fragment when the
    // page holds it anywhere; one that stood only inside a picture cut out
    // goes before the fragment, where it is not read.
    if (part.cut && !kept.contains(Qt3Marker) && html.contains(Qt3Marker))
        kept.prepend(Qt3Marker);
    return kept;
}

} // namespace pagehtml
