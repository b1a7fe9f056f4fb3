#include "platform/core/PageHtml.h"

#include <optional>

// The rules below are those of Qt's rich-text reader (QTextHtmlParser and
// the importer in front of it), taken from its source and tried spelling by
// spelling against it; tst_widgets and fuzz_page_pictures hold the reader to
// them.  They are applied to every '<' of the page wherever it stands (in a
// comment, an attribute or a style sheet too), so a picture is never missed:
// a '<' that the reader skips is at worst counted once too often.

namespace pagehtml {

namespace {

// A tag name longer than this is no picture, however it is lowercased.
constexpr qsizetype MaxName = 8;

// The reader's entity after a '&' at t[at - 1]: what it stands for and where
// the text goes on, or nothing where the reader keeps the '&' itself or
// reads a named entity (no named entity is a letter of "img").
std::optional<QString> numericEntity(QStringView t, qsizetype& at) {
    const qsizetype from = at;
    qsizetype end = from;
    while (end < t.size()) {
        const QChar c = t[end++];
        // Up to eight characters and a semicolon, or the end of the text.
        if (c.isSpace() || end - from > 9)
            return std::nullopt;
        if (c == u';')
            break;
    }
    QStringView entity = t.mid(from, end - from);
    if (entity.endsWith(u';'))
        entity.chop(1);
    if (entity.size() < 2 || entity[0] != u'#')
        return std::nullopt;
    entity = entity.mid(1);
    int base = 10;
    if (entity[0].toLower() == u'x') {
        entity = entity.mid(1);
        base = 16;
    }
    bool ok = false;
    const uint code = entity.toUInt(&ok, base);
    if (!ok)
        return std::nullopt;
    at = end;
    // Codes 0x80 to 0x9F stand for Windows-1252 characters, none of them a
    // letter; a code beyond Unicode may be cut to its low 16 bits.
    if (QChar::requiresSurrogates(code)) {
        const QChar pair[] = {QChar(QChar::highSurrogate(code)), QChar(QChar::lowSurrogate(code))};
        return QString(pair, 2);
    }
    return QString(QChar(char16_t(code & 0xFFFF)));
}

// The tag name the reader takes from t[at] on (quoted or not, entities
// decoded), as far as it could still be a picture's; nothing once it cannot.
std::optional<QString> tagName(QStringView t, qsizetype at) {
    QString name;
    const auto add = [&](const QString& s) {
        name += s;
        return name.size() <= MaxName;
    };
    // A character as written, where the text goes on at t[at]: an entity
    // (where the reader decodes them) stands for what it decodes to.
    const auto take = [&](QChar c, bool entities) {
        if (c != u'&' || !entities)
            return add(c);
        const std::optional<QString> decoded = numericEntity(t, at);
        return decoded && add(*decoded);
    };
    const qsizetype len = t.size();
    if (at < len && (t[at] == u'"' || t[at] == u'\'')) {
        const QChar quote = t[at++];
        while (at < len) {
            const QChar c = t[at++];
            // A single quote ends the name unless a backslash stands before it.
            if (c == quote && (quote == u'"' || t[at - 2] != u'\\'))
                break;
            if (!take(c, quote == u'"'))
                return std::nullopt;
        }
        return name;
    }
    while (at < len) {
        const QChar c = t[at];
        if (c == u'>' || c == u'<' || c == u'=' || c.isSpace() ||
            (c == u'/' && at + 1 < len && t[at + 1] == u'>'))
            break;
        ++at;
        if (!take(c, true))
            return std::nullopt;
    }
    return name;
}

// The part of a page the reader reads: a page that marks a clipboard
// fragment is cut to it (and keeps the marker of Qt 3's rich text).  The cut
// is made until it changes nothing, so that the reader's own cut of the
// result leaves it as it is.
QString asRead(QString html) {
    const QString start = QStringLiteral("<!--StartFragment-->");
    const QString end = QStringLiteral("<!--EndFragment-->");
    const QString qt3 = QStringLiteral("<meta name=\"qrichtext\" content=\"1\" />");
    for (;;) {
        const qsizetype from = html.indexOf(start);
        if (from < 0)
            return html;
        const qsizetype to = html.indexOf(end);
        QString cut = from < to ? html.mid(from, to - from) : html.mid(from);
        if (html.contains(qt3))
            cut.prepend(qt3);
        if (cut == html)
            return html;
        html = std::move(cut);
    }
}

} // namespace

bool startsPicture(QStringView html, qsizetype at) {
    qsizetype pos = at + 1;
    while (pos < html.size() && html[pos].isSpace() && html[pos] != QChar::ParagraphSeparator)
        ++pos;
    if (pos < html.size() && (html[pos] == u'!' || html[pos] == u'/'))
        return false;
    const std::optional<QString> name = tagName(html, pos);
    return name && name->toLower() == QLatin1String("img");
}

QString withPicturesUpTo(const QString& html, int count) {
    const QString text = asRead(html);
    QString kept;
    qsizetype from = 0;
    int seen = 0;
    for (qsizetype at = text.indexOf(u'<'); at >= 0; at = text.indexOf(u'<', at + 1)) {
        if (!startsPicture(text, at) || ++seen <= count)
            continue;
        // "<!" opens a declaration, which the reader skips up to the next
        // '>'.  Nothing after the '<' changes, so no other tag of the page
        // becomes a picture.
        kept += QStringView(text).mid(from, at + 1 - from);
        kept += u'!';
        from = at + 1;
    }
    if (seen <= count)
        return text;
    kept += QStringView(text).mid(from);
    return kept;
}

} // namespace pagehtml
