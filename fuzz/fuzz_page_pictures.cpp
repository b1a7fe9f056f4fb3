// The cap on a page's pictures on arbitrary text, held against Qt's
// rich-text reader itself.  A page the reader alone reads with no more
// pictures than the cap must read the same once prepared: the same text and
// the same pictures.  A page with more must hold no more than the cap once
// prepared, the reader's first ones, with the same text beside them (but for
// white space and line breaks, which a picture left out may change).  The
// first byte picks the cap (0 to 3); the rest is the page, as UTF-8.

#include "FuzzGui.h"
#include "platform/core/PageHtml.h"

#include <QTextBlock>
#include <QTextDocument>
#include <cstdint>
#include <cstdlib>

namespace {

QStringList pictureNames(const QTextDocument& document) {
    QStringList names;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                for (int i = 0; i < it.fragment().length(); ++i)
                    names << it.fragment().charFormat().toImageFormat().name();
    return names;
}

QString textBesidePictures(const QTextDocument& document) {
    QString text = document.toPlainText();
    text.removeIf([](QChar c) { return c.isSpace() || c == QChar::ObjectReplacementCharacter; });
    return text;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    startGuiForFuzzing(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const int cap = data[0] % 4;
    const QString page = QString::fromUtf8(reinterpret_cast<const char*>(data + 1),
                                           static_cast<qsizetype>(size - 1));
    QTextDocument alone, prepared;
    alone.setHtml(page);
    prepared.setHtml(pagehtml::withPicturesUpTo(page, cap));
    const QStringList read = pictureNames(alone);
    const QStringList shown = pictureNames(prepared);
    if (read.size() <= cap) {
        if (shown != read || prepared.toPlainText() != alone.toPlainText())
            std::abort();
    } else if (shown != read.first(cap) ||
               textBesidePictures(prepared) != textBesidePictures(alone)) {
        std::abort();
    }
    return 0;
}
