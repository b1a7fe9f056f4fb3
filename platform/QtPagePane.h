#pragma once

#include "platform/core/PagePane.h"
#include "platform/core/PageWork.h"

#include <QTextBrowser>

// A page pane on QTextBrowser.  Pages are local HTML files; a page in
// Windows-1251 (or any other code page) is decoded by its charset meta tag,
// and a page without one is taken as Windows-1251, the code page of the
// course's texts.  Links to other local pages open in the pane itself;
// nothing ever starts an outside program.  The page and what it names
// (pictures, style sheets) are read only from regular files, the page up to
// datapath::MaxTextFileBytes.  One page shows at most MaxPagePictures
// pictures and reads at most MaxPageResources files besides itself, each
// name once and from its own folder, whatever page was shown before.  Its
// pictures hold at most MaxPagePictureBytes together, in the memory they take
// as shown (see readPicture), and its style sheets take
// datapath::MaxTextFileBytes; whatever is not read shows as missing.
//
// Nothing a page holds holds the window for long: a page that would cost
// Qt's reader more than MaxReadingWork to read, its layout more than
// MaxLayoutWork to lay out, or whose layout could go farther than
// MaxPageHeight (down, or up where line heights or margins are negative)
// at any width and at any zoom the pane allows, shows as one that cannot be
// read: empty.  Qt's layout never ends past 8,388,607 px, and its reader and
// layout take time that grows faster than the page for some pages (see
// PageWork.h and PageFit.h).  The pane zooms in (Ctrl and the wheel) only as
// far as the page stays within MaxPageHeight.
class QtPagePane : public QTextBrowser, public PagePane {
    Q_OBJECT
public:
    // Far above what any real page names, and few enough that a page naming
    // thousands of pictures still opens in a moment.
    static constexpr int MaxPagePictures = 256;
    // The pictures, backgrounds and style sheets a page reads (each name
    // once): room for all its pictures and as many more.
    static constexpr int MaxPageResources = 2 * MaxPagePictures;
    // The memory a page's pictures hold together: what the picture decoder
    // grants a single picture.
    static constexpr qint64 MaxPagePictureBytes = 128 * 1024 * 1024;
    // A quarter of Qt's bound, and thousands of times the height of any
    // real page.
    static constexpr qreal MaxPageHeight = 2'000'000;
    // Nanoseconds on this kind of machine, estimated before the work: each
    // about half what Qt's own browser takes for a plain page of the largest
    // size read.
    static constexpr double MaxReadingWork = 1.5e9;
    static constexpr double MaxLayoutWork = 1.5e9;

    explicit QtPagePane(QWidget* parent = nullptr);

    void ShowPage(const QString& file) override;
    QString CurrentPage() const override { return page_; }

    // Decodes the bytes of an HTML page as the pane does.
    static QString decodePage(const QByteArray& bytes);

protected:
    QVariant loadResource(int type, const QUrl& name) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    void followLink(const QUrl& url);
    void openResolved(const QString& path);
    QTextDocument* emptyDocument(const QUrl& base);
    QTextDocument* read(const QString& html, const QUrl& base);
    bool fits(QTextDocument& document, const QFont& font);
    void install(QTextDocument* document);
    QVariant pagePicture(const QUrl& url);
    QByteArray pageText(const QUrl& url, int type);

    QString page_;
    QObject* pictures_; // draws the pictures of every document the pane reads
    // The page being read: its folder, what reading it costs, and the
    // style sheets it has loaded so far; refused once they cost too much.
    QUrl base_;
    const pagework::Reading* reading_ = nullptr;
    pagework::Sheets loadedSheets_;
    bool refused_ = false;
    // What the page shown may still read.
    int resourcesLeft_ = 0;
    qint64 pictureBytesLeft_ = 0;
    qint64 textBytesLeft_ = 0;
};
