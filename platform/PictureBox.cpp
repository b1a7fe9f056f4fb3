#include "platform/PictureBox.h"

#include "platform/core/DataPath.h"

#include <QBitmap>
#include <QBuffer>
#include <QCursor>
#include <QFile>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

// What the boxes of the program hold of the pictures they loaded.
qint64 boxesHold = 0;

} // namespace

PictureBox::PictureBox(QWidget* parent) : QLabel(parent) {
    setFrameShape(QFrame::NoFrame);
    // A button's caption that stands in for its picture shows as written.
    setTextFormat(Qt::PlainText);
    setContentsMargins(0, 0, 0, 0);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setMouseTracking(true);
}

PictureBox::~PictureBox() {
    letGo();
}

qint64 PictureBox::heldBytes() {
    return boxesHold;
}

void PictureBox::letGo() {
    picture_ = QPixmap();
    QLabel::clear();
    boxesHold -= held_;
    held_ = 0;
}

void PictureBox::loadPicture(const QString& file) {
    file_ = file;
    // Only a regular file is read: a named pipe or a device reads as a
    // missing picture.  The picture shown so far is let go first, so that a
    // schematic's new picture takes the memory of the old one instead of
    // fresh pages (half the time of a stage), and its room in the boxes'
    // budget.
    const QString path = datapath::resolveFile(file);
    letGo();
    picture_ = readPicture(path, std::min(datapath::MaxPictureFileBytes, MaxHeldBytes - boxesHold));
    held_ = pictureBytes(picture_);
    boxesHold += held_;
    apply();
}

void PictureBox::setDesignPicture(const QPixmap& picture, const QString& name) {
    file_ = name;
    letGo();
    picture_ = picture;
    apply();
}

void PictureBox::setStretch(bool on) {
    stretch_ = on;
    setScaledContents(on);
    apply();
}

void PictureBox::apply() {
    if (picture_.isNull()) {
        clear();
        showMissing();
        return;
    }
    showFound();
    setPixmap(picture_);
    if (!stretch_ && autoSize_)
        resize(picture_.size());
}

void PictureBox::mousePressEvent(QMouseEvent* e) {
    // A press on a picture is the picture's own: it never reaches the window
    // behind it (where a press on the bare background drags the window).
    pressedInside_ = true;
    e->accept();
    emit pressed(e->button());
}

void PictureBox::mouseReleaseEvent(QMouseEvent* e) {
    const bool inside = rect().contains(e->position().toPoint());
    if (pressedInside_ && inside && e->button() == Qt::LeftButton)
        emit clicked();
    pressedInside_ = false;
    e->accept();
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent* e) {
    e->accept();
    emit doubleClicked();
}

void PictureBox::mouseMoveEvent(QMouseEvent* e) {
    // Pointer movement over a picture is not movement over the window.
    e->accept();
    emit mouseMoved();
}

PictureButton::PictureButton(QWidget* parent) : PictureBox(parent) {
    setCursor(skinPointer());
}

void PictureButton::showMissing() {
    // Without its picture the button would be a blank spot of a few pixels:
    // its caption stands in, framed like a button.
    if (caption_.isEmpty())
        return;
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);
    setMargin(4);
    setBackgroundRole(QPalette::Button);
    setForegroundRole(QPalette::ButtonText);
    setAutoFillBackground(true);
    setText(caption_);
    if (autoSize() && !stretch())
        resize(sizeHint());
}

void PictureButton::showFound() {
    // The picture alone, over the window's background.
    setFrameShape(QFrame::NoFrame);
    setMargin(0);
    setBackgroundRole(QPalette::Window);
    setForegroundRole(QPalette::WindowText);
    setAutoFillBackground(false);
}

void PictureButton::setCaption(const QString& caption) {
    caption_ = caption;
    if (!hasPicture())
        showMissing();
}

void PictureButton::setSkin(const QString& normalFile, const QString& pointerOverFile) {
    normal_ = normalFile;
    over_ = pointerOverFile;
}

QCursor skinPointer() {
    // A small pointing arrow with its hot spot in the top-left corner.
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QPolygon arrow({QPoint(0, 0), QPoint(0, 20), QPoint(5, 15), QPoint(9, 24), QPoint(12, 22),
                          QPoint(8, 14), QPoint(15, 14)});
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(255, 215, 0));
    p.drawPolygon(arrow);
    p.end();
    return QCursor(pm, 0, 0);
}

namespace {

// Whether a picture of the given size and depth fits maxBytes once it is a
// pixmap: a pixmap has the screen's depth (32 bits a pixel here) or, for a
// picture of more, may keep the picture's own.  A one-bit picture takes 32
// times its file's memory.  Any size a header may claim is weighed without
// overflow.
bool fits(QSize size, int bits, qint64 maxBytes) {
    const qint64 bytesPerPixel = (std::max(bits, 32) + 7) / 8;
    return qint64(size.width()) * size.height() <= maxBytes / bytesPerPixel;
}

QPixmap readPictureFrom(QIODevice* device, qint64 maxBytes) {
    // The reader tries the format of a file's name first and falls back to
    // the content, so a bitmap named ".jpg" still loads; probing every format
    // up front would cost a quarter more than decoding a contact picture.
    // What the header says is weighed before anything is decoded; the header
    // of a damaged file may say anything.
    QImageReader reader(device);
    const QSize size = reader.size();
    if (size.isValid() && !fits(size, pictureFormatBits(int(reader.imageFormat())), maxBytes))
        return QPixmap();
    QImage image = reader.read();
    if (image.isNull() || !fits(image.size(), image.depth(), maxBytes))
        return QPixmap();
    QPixmap picture = QPixmap::fromImage(std::move(image));
    if (pictureBytes(picture) > maxBytes)
        return QPixmap();
    return picture;
}

} // namespace

QPixmap readPicture(const QString& path, qint64 maxBytes) {
    if (path.isEmpty())
        return QPixmap();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > datapath::MaxPictureFileBytes)
        return QPixmap();
    return readPictureFrom(&file, maxBytes);
}

QPixmap decodePicture(const QByteArray& bytes, qint64 maxBytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return QPixmap();
    return readPictureFrom(&buffer, maxBytes);
}

int pictureFormatBits(int format) {
    // A damaged JPEG's header reports a format from memory that was never
    // written (65536 or 1239258528, say), and QImage looks formats up in a
    // table: anything past the formats it knows is unknown.  The value is
    // taken as a number, since it may be none of the enumeration's.
    if (format <= int(QImage::Format_Invalid) || format >= int(QImage::NImageFormats))
        return 32;
    return QImage::toPixelFormat(QImage::Format(format)).bitsPerPixel();
}

qint64 pictureBytes(const QPixmap& picture) {
    return qint64(picture.width()) * picture.height() * picture.depth() / 8;
}
