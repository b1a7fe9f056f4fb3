// The cap on a page's pictures on arbitrary text: once a page is capped,
// Qt's rich-text reader must find no more pictures in it than the cap,
// however the page spells them.  The first byte picks the cap (0 to 3); the
// rest is the page, as UTF-8.

#include "platform/core/PageHtml.h"

#include <QGuiApplication>
#include <QTextBlock>
#include <QTextDocument>
#include <cstdint>
#include <cstdlib>

namespace {

int picturesOf(const QTextDocument& document) {
    int n = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                n += it.fragment().length();
    return n;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const int cap = data[0] % 4;
    const QString page = QString::fromUtf8(reinterpret_cast<const char*>(data + 1),
                                           static_cast<qsizetype>(size - 1));
    QTextDocument document;
    document.setHtml(pagehtml::withPicturesUpTo(page, cap));
    if (picturesOf(document) > cap)
        std::abort();
    return 0;
}
