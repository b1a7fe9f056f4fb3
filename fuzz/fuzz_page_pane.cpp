// The page pane on arbitrary pages: it shows or refuses any page in bounded
// time (the run's -timeout tells), and a page it shows lays out no farther,
// down or up, than the bound it was shown for.  The first byte picks the pane's width
// and zoom; the rest is the page, written to a file as it stands.  Run it
// with -detect_leaks=0: fontconfig keeps what it reads for every new font.

#include "platform/PageFit.h"
#include "platform/QtPagePane.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

QTemporaryDir* folder = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(*argc, *argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    static QTemporaryDir dir;
    folder = &dir;
    // Fonts are found once and kept for the run (by fontconfig too).
    QtPagePane pane;
    pane.setHtml(QStringLiteral("<p>text <b>bold</b></p>"));
    pane.show();
    pane.viewport()->grab();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const QString file = folder->path() + "/page.htm";
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    out.write(reinterpret_cast<const char*>(data + 1), static_cast<qint64>(size - 1));
    out.close();
    QtPagePane pane;
    pane.resize(20 + (data[0] & 0x1f) * 28, 300);
    pane.show();
    pane.zoomIn(data[0] >> 5);
    pane.ShowPage(file);
    const qreal height = pane.document()->documentLayout()->documentSize().height();
    pane.verticalScrollBar()->setValue(pane.verticalScrollBar()->maximum());
    pane.viewport()->grab();
    const qreal bound = pagefit::heightBound(*pane.document(), pane.font(), pane.viewport());
    if (std::abs(height) > QtPagePane::MaxPageHeight || std::abs(height) > bound)
        std::abort();
    return 0;
}
