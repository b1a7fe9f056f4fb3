#pragma once

#include "platform/core/PagePane.h"

#include <QTextBrowser>

// A page pane on QTextBrowser.  Pages are local HTML files; a page in
// Windows-1251 (or any other code page) is decoded by its charset meta tag,
// and a page without one is taken as Windows-1251, the code page of the
// course's texts.  Links to other local pages open in the pane itself;
// nothing ever starts an outside program.  The page and its pictures are
// read only from regular files, the page up to datapath::MaxTextFileBytes.
class QtPagePane : public QTextBrowser, public PagePane {
    Q_OBJECT
public:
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

    QString page_;
};
