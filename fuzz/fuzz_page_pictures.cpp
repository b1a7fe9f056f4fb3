// The cap on a page's pictures on arbitrary text, held against Qt's
// rich-text reader itself, to what the cap promises: a page whose tags the
// reader takes for no more pictures than the cap comes back as written; of
// a page with more, the prepared page shows no more pictures than the cap,
// of those the page shows alone, and the same text beside them but for
// white space and line breaks.  The first byte picks the cap (0 to 3); the
// rest is the page, as UTF-8.

#include "FuzzGui.h"
#include "platform/core/PageHtml.h"
#include "support/PageReading.h"

#include <QTextDocument>
#include <cstdint>
#include <cstdlib>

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
    const QString prepared = pagehtml::withPicturesUpTo(page, cap);
    if (pagereading::pictureTags(page) <= cap) {
        if (prepared != page)
            std::abort();
        return 0;
    }
    QTextDocument document;
    document.setHtml(prepared);
    if (!pagereading::brokenPromiseOverCap(page, document, cap).isEmpty())
        std::abort();
    return 0;
}
