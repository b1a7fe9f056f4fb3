// The node tree that the page pane follows to weigh what reading a page costs
// Qt's reader, held to the reader itself: the reader tells how many nodes
// stand above each picture of a page through a style sheet of the
// document's own, and the tree must say the same for every page.  A tree
// that stood otherwise even once could close an element the reader keeps
// open, and miss all the depth built on it.
#include "platform/QtPagePane.h"
#include "platform/core/PageWork.h"

#include "support/ReaderTree.h"

#include <QRandomGenerator>
#include <QTest>
#include <QTextDocument>
#include <private/qtexthtmlparser_p.h>

namespace {

// The tree's depths, and whether it stopped at a tag whose place it cannot
// tell.
std::pair<QList<int>, bool> treeDepths(const QString& page) {
    pagework::PictureDepths tree = pagework::pictureDepths(page, &QTextHtmlParser::parseEntity);
    for (int& d : tree.depths)
        d = std::min(d, readertree::Deepest);
    return {tree.depths, tree.stopped};
}

// Pieces of pages: the tags whose nodes the reader places by rules of its
// own, spelt in the ways it reads them, text and white space, and pictures
// to tell the depth.
const char* const Pieces[] = {
    "<img src=m>",
    "<img src=m>",
    "<img src=m>",
    "<p>",
    "</p>",
    "<li>",
    "</li>",
    "<ul>",
    "</ul>",
    "<ol>",
    "<dl>",
    "<dt>",
    "<dd>",
    "</dl>",
    "<table>",
    "</table>",
    "<tr>",
    "</tr>",
    "<td>",
    "</td>",
    "<th>",
    "<thead>",
    "<tbody>",
    "<tfoot>",
    "<caption>",
    "<b>",
    "</b>",
    "<span>",
    "</span>",
    "<div>",
    "</div>",
    "<font>",
    "<head>",
    "</head>",
    "<body>",
    "<html>",
    "<title>",
    "</title>",
    "<style>x{}</style>",
    "<script>",
    "<meta>",
    "<br>",
    "<hr>",
    "<qt>",
    "<x>",
    "</x>",
    "<B>",
    "</ B >",
    "< p >",
    "<&#98;>",
    "</&#98;>",
    "<b/>",
    "<td/>",
    "<p />",
    "< >",
    "</>",
    "<\"p\">",
    "</img>",
    "</br>",
    "<h1>",
    "<center>",
    "<blockquote>",
    "<a href=x>",
    "</a>",
    "<nobr>",
    "<s>",
    "t",
    " ",
    "\n",
    "&amp;",
    "<!-- c -->",
    "<!x>",
    "<b&amp;>",
    "</b&amp;>",
    "<b&amp>",
    "<i>",
    "</i>",
    "<x y='1'>",
    "<TD colspan=2>",
    "</hr>",
    "</meta>",
    "&#32;",
    "&nbsp;",
    "\t",
    "  ",
    "<br/>",
    "</ >",
};

// Pieces after which the reader may keep white space.
const char* const KeepingSpace[] = {
    "<pre>",
    "</pre>",
    "<link>",
    "<p style='white-space:pre'>",
    "<style>p { white-space: pre }",
    "<meta name=qrichtext content=1>",
};

QString randomPage(QRandomGenerator& random, int pieces, bool keepingSpace) {
    QString page;
    for (int i = 0; i < pieces; ++i) {
        if (keepingSpace && random.bounded(20) == 0)
            page += QString::fromUtf8(KeepingSpace[random.bounded(int(std::size(KeepingSpace)))]);
        else
            page += QString::fromUtf8(Pieces[random.bounded(int(std::size(Pieces)))]);
    }
    return page + QStringLiteral("<img src=m>");
}

} // namespace

class TestPageWork : public QObject {
    Q_OBJECT

private slots:
    // Each of the reader's rules, with the depth it gives the picture.
    void treeStandsAsTheReaders_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QList<int>>("depths");
        const auto row = [](const char* name, const char* page, QList<int> depths) {
            QTest::newRow(name) << QString::fromUtf8(page) << depths;
        };
        row("nested elements", "<b><i><img src=m></i><img src=m>", {2, 1});
        row("a closing tag closes those inside", "<b><i><u></b><img src=m>", {0});
        row("a closing tag of nothing open is passed", "<b><i></u></x><img src=m>", {2});
        row("a closing tag by its whole name", "<bb><b></bb><img src=m>", {0});
        row("names in any case, and trimmed", "<B><I></\"i \"><img src=m></b><img src=m>", {1, 0});
        row("a closing tag's name ends at a space", "<b><i></ i><img src=m>", {2});
        row("names decoded", "<&#98;><i></b><img src=m>", {0});
        row("an entity kept as written", "<b&amp;><b&amp><i></b&amp><img src=m>", {1});
        row("a cell outside a row gets a table and a row", "<b><td><img src=m>", {4});
        row("a header cell gets neither", "<b><th><img src=m>", {1});
        row("a row outside a table gets a table", "<b><tr><img src=m>", {3});
        row("a cell closes the cell before it", "<table><tr><td><b><td><img src=m>", {3});
        row("a paragraph closes a paragraph's inline elements", "<p><b><i><p><img src=m>", {1});
        row("a paragraph in a block stays in it", "<div><b><p><img src=m>", {3});
        row("a paragraph passes a hidden element", "<p><title><p><img src=m>", {1});
        row("an item closes the item before it", "<ul><li><li><img src=m>", {2});
        row("a definition needs its list", "<dl><dt><b><dd><img src=m>", {2});
        row("a body outside the head", "<head><body><img src=m>", {1});
        row("an element closed at once holds nothing", "<b/><i /><img src=m>", {0});
        row("elements that hold nothing", "<br><hr><meta><img src=m><img src=m>", {0, 0});
        row("an element without a name is passed over", "<b>< ><img src=m>", {1});
        row("a closing tag without a name", "<b><i>t</><img src=m>", {2});
    }
    void treeStandsAsTheReaders() {
        QFETCH(QString, page);
        QFETCH(QList<int>, depths);
        QCOMPARE(readertree::pictureDepths(page), depths);
        QCOMPARE(treeDepths(page), std::make_pair(depths, false));
    }

    // Where a page may keep white space, a closing tag that could return to
    // an old parent stops the tree: it cannot tell which.
    void treeStopsWhereWhiteSpaceDecides_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("stops");
        // The text node after the picture stays empty and the <i> takes its
        // place, so "</img>" returns inside the table; with the space after
        // the comment kept, the <i> might not.
        const QString back("<table><tr><td><b><img src=m></table><!-- c --> <i></img><img src=m>");
        QTest::newRow("returns to an old parent") << back << false;
        QVERIFY(readertree::pictureDepths(back) == QList<int>({4, 4}));
        QTest::newRow("returns, white space kept") << "<pre>" + back << true;
        QTest::newRow("right after the picture, white space kept")
            << "<pre><b><img src=m></img><img src=m>" << false;
    }
    void treeStopsWhereWhiteSpaceDecides() {
        QFETCH(QString, page);
        QFETCH(bool, stops);
        const auto [depths, stopped] = treeDepths(page);
        QCOMPARE(stopped, stops);
        if (!stopped)
            QCOMPARE(depths, readertree::pictureDepths(page));
    }

    void treeStandsAsTheReadersOnRandomPages_data() {
        QTest::addColumn<bool>("keepingSpace");
        QTest::newRow("white space dropped") << false;
        QTest::newRow("white space kept") << true;
    }
    void treeStandsAsTheReadersOnRandomPages() {
        QFETCH(bool, keepingSpace);
        QRandomGenerator random(20261218);
        int stops = 0;
        for (int i = 0; i < 3000; ++i) {
            const QString page = randomPage(random, 60, keepingSpace);
            const QList<int> expected = readertree::pictureDepths(page);
            const auto [depths, stopped] = treeDepths(page);
            // Until it stops, the tree stands as the reader's.
            if (depths != expected.mid(0, stopped ? depths.size() : expected.size()))
                QFAIL(qPrintable("the tree stands otherwise on: " + page));
            QVERIFY2(keepingSpace || !stopped, qPrintable(page));
            stops += stopped;
        }
        qInfo("%d of 3000 pages stopped the tree", stops);
    }

    // Pages of a few kilobytes that hold Qt's reader for seconds or more,
    // each by a different cost, are over the pane's budget; real pages are
    // far under it.
    void readingWorkWeighsWhatCostsTheReader_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("over");
        const auto row = [](const char* name, const QString& page, bool over) {
            QTest::newRow(name) << page << over;
        };
        row("nested elements", QStringLiteral("<b>").repeated(20000), true);
        row("closing tags of nothing open",
            QStringLiteral("<b>").repeated(8000) + QStringLiteral("</i>").repeated(8000), true);
        row("a selector walking the ancestors",
            "<style>q b { color: red }</style>" + QStringLiteral("<b>").repeated(600) +
                QStringLiteral("<i>x</i>").repeated(600),
            true);
        row("a selector walking the siblings",
            "<style>q ~ p { color: red }</style><div>" + QStringLiteral("<p>x</p>").repeated(4000),
            true);
        row("a style sheet read again at every closing tag",
            "<style>" + QStringLiteral("p.c { color: red }").repeated(100) +
                QStringLiteral("</x>").repeated(3000) + QStringLiteral("<p>x</p>").repeated(300),
            true);
        row("a list numbered item by item", "<ol>" + QStringLiteral("<li>x</li>").repeated(20000),
            true);
        row("cells made for a wide row",
            "<table><tr><td colspan=20480>x</td></tr>" +
                QStringLiteral("<tr><td>x</td></tr>").repeated(60),
            true);
        row("preformatted line breaks", "<pre>" + QString(400000, u'\n'), true);
        row("a word processor's page",
            "<html><head><style>p.MsoNormal, li.MsoNormal { margin:0cm; font-size:12pt } "
            "h1 { font-size: 16pt } span.x { color: red } a:link { color: blue }</style></head>"
            "<body><h1>Title</h1>" +
                QStringLiteral("<p class=MsoNormal>Some <b>bold</b> and <span class=x>red</span> "
                               "text.</p>")
                    .repeated(300) +
                "<table border=1><tr><td>a</td><td>b</td></tr></table></body></html>",
            false);
        row("a long plain page", QStringLiteral("<p>") + QString(1000, u'w') + "</p>", false);
    }
    void readingWorkWeighsWhatCostsTheReader() {
        QFETCH(QString, page);
        QFETCH(bool, over);
        const pagework::Reading reading(page, QtPagePane::MaxReadingWork,
                                        &QTextHtmlParser::parseEntity);
        QCOMPARE(!reading.within(QtPagePane::MaxReadingWork), over);
    }

    // A style sheet counts for at least the selectors the reader makes of
    // it, however it is written.
    void sheetSizeCountsEverySelector_data() {
        QTest::addColumn<QString>("css");
        QTest::addColumn<double>("selectors");
        QTest::addColumn<double>("walking");
        QTest::addColumn<double>("siblings");
        QTest::newRow("simple") << "p { color: red } .a, .b { margin: 0 }" << 3.0 << 0.0 << 0.0;
        QTest::newRow("descendants and children") << "a b {} a>b {} a/**/b {}" << 3.0 << 3.0 << 0.0;
        QTest::newRow("trailing space is no descendant") << "p.x  { }" << 1.0 << 0.0 << 0.0;
        QTest::newRow("siblings") << "a + b {} a ~ b {}" << 2.0 << 2.0 << 2.0;
        QTest::newRow("nested in media") << "@media screen { p b { } }" << 2.0 << 2.0 << 0.0;
        QTest::newRow("an entity may be anything") << "p&#123; b" << 1.0 << 1.0 << 1.0;
    }
    void sheetSizeCountsEverySelector() {
        QFETCH(QString, css);
        QFETCH(double, selectors);
        QFETCH(double, walking);
        QFETCH(double, siblings);
        const pagework::Sheets size = pagework::sheetSize(css);
        QCOMPARE(size.selectors, selectors);
        QCOMPARE(size.walking, walking);
        QCOMPARE(size.siblings, siblings);
    }
};

QTEST_MAIN(TestPageWork)
#include "tst_pagework.moc"
