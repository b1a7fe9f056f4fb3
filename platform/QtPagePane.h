#pragma once

#include "platform/core/PagePane.h"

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

    explicit QtPagePane(QWidget* parent = nullptr);

    void ShowPage(const QString& file) override;
    QString CurrentPage() const override { return page_; }

    // Decodes the bytes of an HTML page as the pane does.
    static QString decodePage(const QByteArray& bytes);

protected:
    QVariant loadResource(int type, const QUrl& name) override;

private:
    void followLink(const QUrl& url);
    void openResolved(const QString& path);
    QVariant pagePicture(const QUrl& url);
    QByteArray pageText(const QUrl& url);

    QString page_;
    // What the page shown may still read.
    int resourcesLeft_ = 0;
    qint64 pictureBytesLeft_ = 0;
    qint64 textBytesLeft_ = 0;
};
