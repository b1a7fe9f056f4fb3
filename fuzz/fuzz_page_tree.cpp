// The node tree the page pane follows to weigh what reading a page costs Qt's
// reader, held to the reader itself on arbitrary pages: until the tree stops
// at a tag whose place it cannot tell, it puts as many nodes above every
// picture as the reader does.  The input is the page, as UTF-8.

#include "FuzzGui.h"
#include "platform/core/PageWork.h"
#include "support/ReaderTree.h"

#include <cstdint>
#include <cstdlib>
#include <private/qtexthtmlparser_p.h>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    startGuiForFuzzing(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString page =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    pagework::PictureDepths tree = pagework::pictureDepths(page, &QTextHtmlParser::parseEntity);
    for (int& d : tree.depths)
        d = std::min(d, readertree::Deepest);
    const QList<int> reader = readertree::pictureDepths(page);
    if (tree.depths != reader.mid(0, tree.stopped ? tree.depths.size() : reader.size()))
        std::abort();
    return 0;
}
