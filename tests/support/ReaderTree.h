#pragma once

// How Qt's rich-text reader builds a page's nodes, told by the reader
// itself: how many nodes stand above each picture.  Shared by the tree
// tests and the tree's fuzz target.

#include <QList>
#include <QString>
#include <QTextDocument>
#include <QUrl>

namespace readertree {

// Depths are told up to this many nodes.
inline constexpr int Deepest = 40;
// The name of the backgrounds that tell them, which no page of the tests
// names.
inline const QLatin1String Marker("readertree-depth:");

// How many nodes the reader puts above each picture of the page (the root
// left out, up to Deepest): a style sheet of the document's own gives a
// picture under k or more nodes a background named for k, each rule after
// those it outweighs, and the document notes the backgrounds it is asked
// for as it reads.
inline QList<int> pictureDepths(const QString& page) {
    class Depths : public QTextDocument {
    public:
        Depths() {
            QString sheet;
            for (int k = 0; k <= Deepest; ++k)
                sheet += QStringLiteral("* ").repeated(k) +
                         QStringLiteral("img { background-image: url(%1%2) }\n").arg(Marker).arg(k);
            setDefaultStyleSheet(sheet);
        }
        QList<int> depths;

    protected:
        QVariant loadResource(int, const QUrl& name) override {
            const QString n = name.toString();
            if (n.startsWith(Marker))
                depths << n.mid(Marker.size()).toInt();
            return QVariant();
        }
    };
    Depths document;
    document.setHtml(page);
    return document.depths;
}

} // namespace readertree
