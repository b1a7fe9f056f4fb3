#pragma once

// Qt's rich-text reader (QTextHtmlParser and the importer in front of it)
// splits a page into tags the same way whatever the tags are: a '<' opens a
// tag wherever it stands in text (unless an entity before it takes it in),
// and a tag ends where its name, attributes and the rest up to its '>' end.
// So the tags of a page are found in one pass, as the reader finds them.
// The rules below are the reader's, taken from its source and tried against
// it; tst_widgets, tst_pagehtml and the page fuzz targets hold them to it.

#include <QString>
#include <QStringView>
#include <string_view>
#include <type_traits>

namespace pagehtml::tags {

inline const QLatin1String StartMarker("<!--StartFragment-->");
inline const QLatin1String EndMarker("<!--EndFragment-->");
// The marker of Qt 3's rich text, which the reader keeps for a fragment.
inline const QLatin1String Qt3Marker("<meta name=\"qrichtext\" content=\"1\" />");

// The part of a page the reader reads, [from, to): a page that marks a
// clipboard fragment is cut to it, once.
struct Part {
    qsizetype from = 0;
    qsizetype to = 0;
    bool cut = false;
};

inline Part readPart(QStringView html) {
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

// The reader's own decoding of an entity, without its '&' and ';': the
// characters it stands for, or a null string where the reader keeps it as
// written.
using EntityDecoder = QString (*)(QStringView entity);

// Where an entity that starts after a '&' at text[from - 1] ends, as the
// reader reads it, and what it stands for; a null string where the reader
// keeps the '&' as written.  The reader reads up to eight characters and a
// semicolon, or to the end of the text, and gives up at a space.
struct Entity {
    qsizetype end = 0;
    QString decoded;
};
inline Entity readEntity(QStringView text, qsizetype from, EntityDecoder decode) {
    qsizetype end = from;
    qsizetype length = 0;
    while (end < text.size()) {
        const QChar c = text[end++];
        if (c.isSpace() || end - from > 9)
            return {from, QString()};
        if (c == u';')
            break;
        ++length;
    }
    if (length > 0) {
        QString decoded = decode(text.mid(from, length));
        if (!decoded.isNull())
            return {end, std::move(decoded)};
    }
    return {from, QString()};
}

// The text the reader makes of text[from, to) between two tags.
inline QString decodedText(QStringView text, qsizetype from, qsizetype to, EntityDecoder decode) {
    QString decoded;
    while (from < to) {
        const QChar c = text[from++];
        if (c != u'&') {
            decoded += c;
            continue;
        }
        Entity e = readEntity(text, from, decode);
        if (e.decoded.isNull()) {
            decoded += u'&';
        } else {
            decoded += e.decoded;
            from = e.end;
        }
    }
    return decoded;
}

// A word as the reader reads it, every entity decoded by the reader's own
// table.
struct ExactWord {
    EntityDecoder decode;
    QString text;

    // A UTF-16 unit of the text.
    void add(char32_t unit) { text += QChar(char16_t(unit)); }
};

// What a reader that builds the page's nodes needs of a tag besides its
// kind, read only when asked for.
struct TagDetails {
    // The name as the reader compares it: lowercased, and a closing tag's
    // without the white space at its ends.
    QString name;
    // A '/' between the attributes and the '>': the element holds nothing.
    bool closedAtOnce = false;
    // The attributes the reader keeps (those with a value).
    int attributes = 0;
    // A table cell's spans, as written; 1 where none is given.
    int colspan = 1;
    int rowspan = 1;
    // A style attribute that may keep white space as written.
    bool keepsSpace = false;
    // The attributes of a meta tag that mark Qt 3's rich text.
    bool qt3 = false;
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
    // A reader that also reads each tag's details, as the reader reads them.
    TagReader(QStringView text, TagDetails& details, EntityDecoder decode)
        : t_(text), len_(text.size()), details_(&details), decode_(decode) {}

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
            if (details_) {
                ExactWord name{decode_, {}};
                word(name);
                details_->name = std::move(name.text).toLower().trimmed();
            } else {
                Name name(true);
                word(name);
                tag.element = element(name);
            }
            skipPast(u'>');
            tag.kind = Tag::Closing;
            return;
        }
        if (details_) {
            readDetails();
            tag.kind = Tag::Opening;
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

    // An opening tag's name, attributes and end, as the reader reads them.
    void readDetails() {
        TagDetails& d = *details_;
        ExactWord name{decode_, {}};
        word(name);
        d.name = std::move(name.text).toLower();
        d.attributes = 0;
        d.colspan = 1;
        d.rowspan = 1;
        d.keepsSpace = false;
        d.qt3 = false;
        bool qt3Name = false;
        if (pos_ < len_ && t_[pos_].isSpace()) {
            while (pos_ < len_) {
                eatSpace();
                if (at(u'>') || at(u'/'))
                    break;
                ExactWord key{decode_, {}};
                word(key);
                if (key.text.isEmpty())
                    break;
                eatSpace();
                ExactWord value{decode_, QStringLiteral("1")};
                if (at(u'=')) {
                    ++pos_;
                    eatSpace();
                    value.text.clear();
                    word(value);
                }
                if (value.text.isEmpty())
                    continue;
                ++d.attributes;
                const QString lower = key.text.toLower();
                bool ok = false;
                const int number = value.text.toInt(&ok);
                if (ok && lower == QLatin1String("colspan"))
                    d.colspan = number;
                else if (ok && lower == QLatin1String("rowspan"))
                    d.rowspan = number;
                else if (lower == QLatin1String("style"))
                    d.keepsSpace =
                        d.keepsSpace ||
                        value.text.contains(QLatin1String("white"), Qt::CaseInsensitive) ||
                        value.text.contains(u'\\');
                else if (lower == QLatin1String("name") && value.text == QLatin1String("qrichtext"))
                    qt3Name = true;
                else if (lower == QLatin1String("content") && value.text == QLatin1String("1"))
                    d.qt3 = d.qt3 || qt3Name;
            }
        }
        // The tag runs to its '>'; a '/' on the way closes the element.
        d.closedAtOnce = false;
        while (pos_ < len_ && t_[pos_] != u'>') {
            d.closedAtOnce = d.closedAtOnce || t_[pos_] == u'/';
            ++pos_;
        }
        ++pos_;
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
            if constexpr (std::is_same_v<Word, ExactWord>) {
                if (c == u'&' && entities)
                    name.text += exactEntity(name.decode);
                else
                    name.add(c.unicode());
            } else {
                if (c != u'&' || !entities)
                    name.add(c.unicode());
                else if (const char32_t code = entity(); code != NoEntity)
                    name.addCode(code);
                else
                    name.add(u'&');
            }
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

    // The characters of an entity after a '&' at t_[pos_ - 1] as the reader
    // decodes it, read as far as entity() reads it; the '&' alone where the
    // reader keeps it as written.
    QString exactEntity(EntityDecoder decode) {
        Entity e = readEntity(t_, pos_, decode);
        if (e.decoded.isNull())
            return QStringLiteral("&");
        pos_ = e.end;
        return std::move(e.decoded);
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
    TagDetails* details_ = nullptr;
    EntityDecoder decode_ = nullptr;
};

} // namespace pagehtml::tags
