#pragma once

// A page as Qt's rich-text reader reads it, beside the same page prepared
// for the page pane's cap on pictures (pagehtml::withPicturesUpTo): what the
// preparation promises, held against the reader itself.  Shared by the
// widget tests and the page fuzz target.

#include <QRegularExpression>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QUrl>
#include <QUuid>
#include <private/qtextdocument_p.h>

namespace pagereading {

// The names of the pictures a document holds, in order.
inline QStringList pictureNames(const QTextDocument& document) {
    QStringList names;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                for (int i = 0; i < it.fragment().length(); ++i)
                    names << it.fragment().charFormat().toImageFormat().name();
    return names;
}

// The text of a document without its pictures and its white space: a
// picture left out may take a space or a line break with it, or leave text
// that followed a paragraph in a paragraph of its own.
inline QString textBesidePictures(const QTextDocument& document) {
    QString text = document.toPlainText();
    text.removeIf([](QChar c) { return c.isSpace() || c == QChar::ObjectReplacementCharacter; });
    return text;
}

// How many tags of the page the reader takes for pictures, shown or not:
// the reader itself counts them, as it asks for the background image that
// the document's own style sheet gives every picture while it reads the
// page.  No style sheet of the page takes that background away, nor asks
// for it.  Qt 6.4's style selector weighs a rule as one unsigned 32-bit
// number, the rule's order in its sheet, plus its selector's specificity
// times 0x100, plus its sheet's origin and depth times 0x100000; it applies
// the rules of a picture by rising weight, and of rules of equal weight the
// one of the earlier sheet, the document's own, last; "!important" counts
// for nothing.  The rule here is given the highest weight there is, whatever
// the page's sheets (inline, linked or imported) and selectors.  A style
// attribute of the page applies after the sheets, with a background of its
// own.  And the image is named anew for each count, so no page names it.
inline int pictureTags(const QString& page) {
    class Counting : public QTextDocument {
    public:
        Counting() {
            setDefaultStyleSheet("img { background-image: url(" + marker_ + ") }");
            // (origin 1 + depth 0xffe) * 0x100000 + specificity 1 * 0x100
            // + order 0xffeff = 0xffffffff.
            QCss::StyleSheet& sheet = QTextDocumentPrivate::get(this)->parsedDefaultStyleSheet;
            sheet.origin = QCss::StyleSheetOrigin_UserAgent;
            sheet.depth = 0xffe;
            for (QCss::StyleRule& rule : sheet.nameIndex)
                rule.order = 0xffeff;
        }
        int tags = 0;

    protected:
        QVariant loadResource(int type, const QUrl& name) override {
            tags += type == ImageResource && name.toString() == marker_;
            return QVariant();
        }

    private:
        const QString marker_ =
            "counted-picture-tag-" + QUuid::createUuid().toString(QUuid::WithoutBraces);
    };
    Counting counting;
    counting.setHtml(page);
    return counting.tags;
}

// Whether the page may pick an element by the element before it ("img +
// p", "img ~ p") and make it an empty paragraph, whose elements the reader
// leaves out: the one kind of page the cap does not read alike.  Told, more
// broadly, by the page holding a '+' or '~' and the property, numeric
// entities read as what they stand for.
inline bool picksBySibling(const QString& page) {
    static const QRegularExpression number("&#([xX]?)([0-9a-fA-F]+);?");
    QString read;
    qsizetype from = 0;
    for (auto it = number.globalMatch(page); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        bool ok = false;
        const uint code = m.captured(2).toUInt(&ok, m.captured(1).isEmpty() ? 10 : 16);
        read += QStringView(page).mid(from, m.capturedStart() - from);
        read += ok && code < 0x10000 ? QString(QChar(char16_t(code))) : m.captured();
        from = m.capturedEnd();
    }
    read += QStringView(page).mid(from);
    return (read.contains(u'+') || read.contains(u'~')) &&
           read.contains(QLatin1String("paragraph-type"), Qt::CaseInsensitive);
}

// What the prepared page of a page with more picture tags than the cap
// reads otherwise than promised beside the page alone; empty when nothing.
// It shows no more pictures than the cap, all of them ones the page shows
// alone, and the same text but for white space and line breaks.
inline QString brokenPromiseOverCap(const QString& page, const QTextDocument& prepared, int cap) {
    QTextDocument alone;
    alone.setHtml(page);
    const QStringList shown = pictureNames(prepared);
    if (shown.size() > cap)
        return QStringLiteral("%1 pictures shown").arg(shown.size());
    QStringList left = pictureNames(alone);
    for (const QString& name : shown)
        if (!left.removeOne(name))
            return "shows a picture the page alone does not: " + name;
    if (picksBySibling(page))
        return QString();
    const QString text = textBesidePictures(prepared);
    const QString expected = textBesidePictures(alone);
    return text == expected ? QString() : "shows \"" + text + "\" where alone \"" + expected + "\"";
}

// The same for any page: one whose tags are no more pictures than the cap
// reads exactly alike.
inline QString brokenPromise(const QString& page, const QTextDocument& prepared, int cap) {
    if (pictureTags(page) > cap)
        return brokenPromiseOverCap(page, prepared, cap);
    QTextDocument alone;
    alone.setHtml(page);
    return prepared.toHtml() == alone.toHtml() ? QString() : "within the cap, read otherwise";
}

} // namespace pagereading
