#include "platform/QtPagePane.h"

#include "platform/PageFit.h"
#include "platform/PictureBox.h"
#include "platform/core/DataPath.h"
#include "platform/core/PageHtml.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPointer>
#include <QStringDecoder>
#include <QTextObjectInterface>
#include <QUrl>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <private/qtexthtmlparser_p.h>

namespace {

// Draws the pictures of a page from what the pane read for them, in place of
// Qt's own image handler.  That one loads a picture the pane left missing
// once more by its name as written (relative to the current folder, on every
// layout and paint), where a named pipe would hold the program for good.
class PagePictures : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    using QObject::QObject;

    QSizeF intrinsicSize(QTextDocument* doc, int, const QTextFormat& format) override {
        // Width and height as the page gives them; one of them alone keeps
        // the picture's proportions.
        const QTextImageFormat image = format.toImageFormat();
        const bool hasWidth = image.hasProperty(QTextFormat::ImageWidth);
        const bool hasHeight = image.hasProperty(QTextFormat::ImageHeight);
        const qreal width = rounded(image.width());
        const qreal height = rounded(image.height());
        if (hasWidth && hasHeight)
            return QSizeF(width, height);
        const QSizeF natural = picture(doc, image).deviceIndependentSize();
        if (natural.isEmpty())
            return natural;
        if (hasWidth)
            return QSizeF(width, rounded(width * natural.height() / natural.width()));
        if (hasHeight)
            return QSizeF(rounded(height * natural.width() / natural.height()), height);
        return natural;
    }

    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* doc, int,
                    const QTextFormat& format) override {
        const QPixmap pixmap = picture(doc, format.toImageFormat());
        painter->drawPixmap(rect, pixmap, pixmap.rect());
    }

private:
    // A length rounded to whole pixels, at most what Qt's layout holds:
    // past it, Qt's own rounding overflows and its layout wraps round to
    // negative heights.
    static qreal rounded(qreal length) {
        if (!std::isfinite(length))
            return 0;
        return qRound(std::clamp(length, -pagefit::QtLayoutLimit, pagefit::QtLayoutLimit));
    }

    QPixmap picture(QTextDocument* doc, const QTextImageFormat& format) {
        const QVariant data = doc->resource(QTextDocument::ImageResource, QUrl(format.name()));
        if (data.userType() == QMetaType::QPixmap)
            return data.value<QPixmap>();
        // Qt's own sign for a picture that cannot be shown.
        if (missing_.isNull())
            missing_.load(QStringLiteral(":/qt-project.org/styles/commonstyle/images/file-16.png"));
        return missing_;
    }

    QPixmap missing_;
};

// The bytes a data: URL carries ("data:[type][;base64],payload").
QByteArray dataUrlBytes(const QUrl& url) {
    const QByteArray text = url.toEncoded(QUrl::RemoveScheme);
    const qsizetype comma = text.indexOf(',');
    if (comma < 0)
        return QByteArray();
    const QByteArray payload = QByteArray::fromPercentEncoding(text.mid(comma + 1));
    return text.left(comma).toLower().endsWith(";base64") ? QByteArray::fromBase64(payload)
                                                          : payload;
}

bool isDataUrl(const QUrl& url) {
    return url.scheme().compare(QLatin1String("data"), Qt::CaseInsensitive) == 0;
}

} // namespace

QtPagePane::QtPagePane(QWidget* parent) : QTextBrowser(parent), pictures_(new PagePictures(this)) {
    setOpenLinks(false);
    setOpenExternalLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, &QtPagePane::followLink);
    install(read(QString(), QUrl()));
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
    resourcesLeft_ = MaxPageResources;
    pictureBytesLeft_ = MaxPagePictureBytes;
    textBytesLeft_ = datapath::MaxTextFileBytes;
    // Qt builds the pictures of a paragraph in time that grows with the
    // square of their number (5000 of them hold the window for seconds), so
    // a page naming more pictures than any real one loses the rest before Qt
    // sees them.  Pictures, style sheets and links of the page are found
    // beside it.
    install(bytes ? read(pagehtml::withPicturesUpTo(decodePage(*bytes), MaxPagePictures),
                         QUrl::fromLocalFile(path))
                  : read(QString(), QUrl()));
}

// An empty document of the pane's, laid out nowhere until the pane shows
// it, whose pictures the pane draws.
QTextDocument* QtPagePane::emptyDocument(const QUrl& base) {
    auto* document = new QTextDocument(this);
    document->setUndoRedoEnabled(false);
    document->setPageSize(QSizeF(0, 0));
    document->setDefaultFont(font());
    document->setBaseUrl(base);
    document->documentLayout()->registerHandler(QTextFormat::ImageObject, pictures_);
    document->documentLayout()->setPaintDevice(viewport());
    return document;
}

// The page read into a document of its own; an empty one where the page
// costs too much or could lay out too tall.
QTextDocument* QtPagePane::read(const QString& html, const QUrl& base) {
    base_ = base;
    QTextDocument* document = emptyDocument(base);
    if (html.isEmpty())
        return document;
    const pagework::Reading reading(html, MaxReadingWork, &QTextHtmlParser::parseEntity);
    if (!reading.within(MaxReadingWork))
        return document;
    reading_ = &reading;
    loadedSheets_ = {};
    refused_ = false;
    document->setHtml(html);
    reading_ = nullptr;
    if (!refused_ && fits(*document, font()))
        return document;
    delete document;
    return emptyDocument(base);
}

bool QtPagePane::fits(QTextDocument& document, const QFont& font) {
    return pagefit::layoutWork(document) <= MaxLayoutWork &&
           pagefit::heightBound(document, font, viewport()) <= MaxPageHeight;
}

void QtPagePane::install(QTextDocument* document) {
    // The text control deletes the document it made itself; the pane
    // deletes those it read.
    const QPointer<QTextDocument> shown = this->document();
    setDocument(document);
    if (shown && shown->parent() == this)
        delete shown;
}

void QtPagePane::wheelEvent(QWheelEvent* e) {
    // Qt zooms a read-only pane a point for each step of the wheel with
    // Ctrl held, as far as it is asked: here only as far as the page stays
    // within the height it was shown for.
    if ((e->modifiers() & Qt::ControlModifier) && e->angleDelta().y() > 0) {
        QFont zoomed = font();
        zoomed.setPointSizeF(zoomed.pointSizeF() + e->angleDelta().y() / 120.f);
        if (!(pagefit::heightBound(*document(), zoomed, viewport()) <= MaxPageHeight)) {
            e->accept();
            return;
        }
    }
    QTextBrowser::wheelEvent(e);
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
    // What this returns is final: on a null value the document would open
    // the file itself and read it whole, whatever it is.  So what is not
    // read is an empty value, which the document keeps for the page like any
    // other and never asks for again.
    const QUrl target = base_.resolved(name);
    if (type == QTextDocument::ImageResource)
        return pagePicture(target);
    return pageText(target, type);
}

QVariant QtPagePane::pagePicture(const QUrl& url) {
    QPixmap picture;
    if ((url.isLocalFile() || isDataUrl(url)) && !refused_ && resourcesLeft_ > 0 &&
        pictureBytesLeft_ > 0) {
        --resourcesLeft_;
        picture = url.isLocalFile()
                      ? readPicture(datapath::resolveFile(url.toLocalFile()), pictureBytesLeft_)
                      : decodePicture(dataUrlBytes(url), pictureBytesLeft_);
        pictureBytesLeft_ -= pictureBytes(picture);
    }
    // A missing picture is empty bytes, not a null picture: as a background
    // a null picture would hide the colour given beside it.
    if (picture.isNull())
        return QByteArray();
    return picture;
}

QByteArray QtPagePane::pageText(const QUrl& url, int type) {
    if ((!url.isLocalFile() && !isDataUrl(url)) || resourcesLeft_ <= 0 || refused_)
        return QByteArray();
    --resourcesLeft_;
    std::optional<QByteArray> bytes;
    if (url.isLocalFile()) {
        bytes = datapath::readRegularFile(datapath::resolveFile(url.toLocalFile()), textBytesLeft_);
    } else if (QByteArray carried = dataUrlBytes(url); carried.size() <= textBytesLeft_) {
        bytes = std::move(carried);
    }
    if (!bytes)
        return QByteArray();
    if (type == QTextDocument::StyleSheetResource && reading_) {
        // Every rule of a style sheet is matched on every node: one that
        // would cost the reading too much refuses the page.
        pagework::Sheets sheets = loadedSheets_;
        sheets += pagework::sheetSize(QString::fromUtf8(*bytes));
        if (!reading_->within(MaxReadingWork, sheets)) {
            refused_ = true;
            return QByteArray();
        }
        loadedSheets_ = sheets;
    }
    textBytesLeft_ -= bytes->size();
    return *bytes;
}

#include "QtPagePane.moc"
