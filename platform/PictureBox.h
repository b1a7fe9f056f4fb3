#pragma once

#include "platform/core/PictureTarget.h"

#include <QLabel>
#include <QPixmap>

// A borderless picture box.  Loading a picture sizes the box to it and
// keeps the box's top-left corner (unless stretching is switched on, then
// the picture fills the box as it is, or auto-sizing is switched off, then
// the box keeps its size and shows the picture from its top-left corner,
// cut off where it is larger).  The box remembers the literal of
// the file it shows, so tests can read what is on screen.  A file that
// cannot be read leaves the box empty, at its size.
//
// The pictures that the boxes of a program load from files hold at most
// MaxHeldBytes together: a picture that would take more shows as missing.
class PictureBox : public QLabel, public PictureTarget {
    Q_OBJECT
public:
    // Far above what the pictures of a lesson and its test hold together
    // (a few megabytes), and a bounded part of any student's computer.
    static constexpr qint64 MaxHeldBytes = 256 * 1024 * 1024;

    explicit PictureBox(QWidget* parent = nullptr);
    ~PictureBox() override;

    // What the boxes of the program hold of their pictures now.
    static qint64 heldBytes();

    void loadPicture(const QString& file) override;
    QString pictureFile() const override { return file_; }

    // A picture that is not a data file (stored with the window design).
    void setDesignPicture(const QPixmap& picture, const QString& name);

    void setStretch(bool on);
    bool stretch() const { return stretch_; }
    void setAutoSize(bool on) { autoSize_ = on; }
    bool autoSize() const { return autoSize_; }

    // The picture's natural size in pixels (empty when nothing loaded).
    QSize naturalSize() const { return picture_.size(); }
    bool hasPicture() const { return !picture_.isNull(); }

signals:
    void clicked();
    void doubleClicked();
    void pressed(Qt::MouseButton button);
    void mouseMoved();

protected:
    // Called when the box has no picture to show (none loaded, or the file
    // cannot be read).
    virtual void showMissing() {}
    // Called before a picture is shown, to take back what showMissing did.
    virtual void showFound() {}

    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    void apply();
    // Lets go of the picture and what it holds.
    void letGo();

    QString file_;
    QPixmap picture_;
    qint64 held_ = 0; // what picture_ counts in heldBytes()
    bool stretch_ = false;
    bool autoSize_ = true;
    bool pressedInside_ = false;
};

// A skinned picture button: a picture box with a normal and a pointer-over
// picture and the custom pointer of the test windows.  Which picture shows
// is decided by the window's pointer handlers (see showNormal and
// showPointerOver); the button itself keeps no other state.  A button whose
// picture cannot be read shows its caption as text instead.
class PictureButton : public PictureBox {
    Q_OBJECT
public:
    explicit PictureButton(QWidget* parent = nullptr);

    void setCaption(const QString& caption);
    QString caption() const { return caption_; }

    void setSkin(const QString& normalFile, const QString& pointerOverFile);
    QString normalFile() const { return normal_; }
    QString pointerOverFile() const { return over_; }

    void showNormal() { loadPicture(normal_); }
    void showPointerOver() { loadPicture(over_); }

protected:
    void showMissing() override;
    void showFound() override;

private:
    QString normal_;
    QString over_;
    QString caption_;
};

// The custom pointer of the test windows: 32 x 32, hot spot top-left.
QCursor skinPointer();

// The picture in the regular file at a real path (as datapath::resolveFile
// gives it), as it is kept to be shown: a pixmap of at least 32 bits a pixel,
// whatever the depth of the file.  Null when the path is empty, the file is
// larger than datapath::MaxPictureFileBytes or cannot be decoded, or when the
// pixmap would take more than maxBytes (see pictureBytes; the decoder holds
// every image to its own limit as well).  A picture whose header already
// tells that it is too large is not decoded at all.  The format of the name
// is tried first, then the content.
QPixmap readPicture(const QString& path, qint64 maxBytes);

// The same for a picture held in memory.
QPixmap decodePicture(const QByteArray& bytes, qint64 maxBytes);

// The bits a pixel takes in the format a decoder reports (a QImage::Format as
// a number) before decoding; 32 for Format_Invalid and for any number that is
// no format QImage knows.
int pictureFormatBits(int format);

// The memory a picture holds.
qint64 pictureBytes(const QPixmap& picture);
