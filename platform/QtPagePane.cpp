#include "platform/QtPagePane.h"

#include "platform/core/DataPath.h"

#include <QFileInfo>
#include <QStringDecoder>
#include <QUrl>

QtPagePane::QtPagePane(QWidget* parent) : QTextBrowser(parent) {
    setOpenLinks(false);
    setOpenExternalLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, &QtPagePane::followLink);
}

QString QtPagePane::decodePage(const QByteArray& bytes) {
    // A byte-order mark or a charset meta tag names the code page; without
    // either, the page is Windows-1251.
    const bool named = bytes.startsWith("\xEF\xBB\xBF") || bytes.startsWith("\xFF\xFE") ||
                       bytes.startsWith("\xFE\xFF") || bytes.toLower().contains("charset");
    QStringDecoder decoder = named ? QStringDecoder::decoderForHtml(bytes) : QStringDecoder();
    if (!decoder.isValid())
        decoder = QStringDecoder("windows-1251");
    if (!decoder.isValid())
        decoder = QStringDecoder(QStringDecoder::Utf8);
    return decoder.decode(bytes);
}

void QtPagePane::ShowPage(const QString& file) {
    page_ = file;
    openResolved(datapath::resolveFile(file));
}

void QtPagePane::openResolved(const QString& path) {
    // A page that is not a regular file, or larger than any real page,
    // shows as a missing one: empty.
    const std::optional<QByteArray> bytes =
        datapath::readRegularFile(path, datapath::MaxTextFileBytes);
    if (!bytes) {
        setHtml(QString());
        return;
    }
    const QString html = decodePage(*bytes);
    // Pictures and links of the page are found beside it.
    document()->setBaseUrl(QUrl::fromLocalFile(path));
    setSearchPaths({QFileInfo(path).absolutePath()});
    setHtml(html);
}

void QtPagePane::followLink(const QUrl& url) {
    if (url.isRelative() && url.path().isEmpty() && url.hasFragment()) {
        scrollToAnchor(url.fragment());
        return;
    }
    const QUrl target = document()->baseUrl().resolved(url);
    if (!target.isLocalFile())
        return; // pages of the course are local; nothing leaves the pane
    const QString local = target.toLocalFile();
    openResolved(datapath::resolveFile(local));
    if (target.hasFragment())
        scrollToAnchor(target.fragment());
}

QVariant QtPagePane::loadResource(int type, const QUrl& name) {
    // The page's own pictures are data files like any other: only a regular
    // file is read, so a picture linked to a named pipe or an endless device
    // shows as a missing one.
    const QUrl target = document()->baseUrl().resolved(name);
    if (!target.isLocalFile())
        return QTextBrowser::loadResource(type, name);
    const QString path = datapath::resolveFile(target.toLocalFile());
    if (path.isEmpty())
        return QVariant();
    return QTextBrowser::loadResource(type, QUrl::fromLocalFile(path));
}
