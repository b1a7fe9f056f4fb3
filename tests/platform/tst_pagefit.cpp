// What the page pane tells of a page's layout before it is laid out, held to
// Qt's layout itself: no page the pane shows lays out farther, down or up,
// than the bound it was shown for, at any width and zoom; and pages whose layout holds Qt
// for seconds weigh more than the pane's budget, real pages far less.
#include "platform/PageFit.h"
#include "platform/QtPagePane.h"

#include "support/TestData.h"

#include <QAbstractTextDocumentLayout>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

#include <cmath>

namespace {

// The pane at the given width, showing the page (a file of the folder), and
// zoomed in by `zoom` points.
struct Shown {
    QtPagePane pane;
    bool shown = false;
    qreal height = 0;
    qreal bound = 0;

    Shown(const QString& file, int width, int zoom) {
        pane.resize(width, 400);
        pane.show();
        pane.zoomIn(zoom);
        pane.ShowPage(file);
        shown = !pane.document()->isEmpty();
        height = pane.document()->documentLayout()->documentSize().height();
        bound = pagefit::heightBound(*pane.document(), pane.font(), pane.viewport());
    }
};

// Pieces of pages: everything that gives a line, a block, a frame or a
// table its height.
const char* const Pieces[] = {
    "word ",
    "w",
    " ",
    "<br>",
    "<p>",
    "</p>",
    "<p style='margin-top:40px;margin-bottom:30px'>",
    "<p style='line-height:300%'>",
    "<p style='line-height:30px'>",
    "<p style='-qt-line-height-type:fixed;line-height:25px'>",
    "<p style='-qt-line-height-type:line-distance;line-height:20px'>",
    "<p style='line-height:1.5'>",
    "<p style='line-height:-50%'>",
    "<h1>",
    "</h1>",
    "<hr>",
    "<pre>a\nb\n</pre>",
    "<font size=7>",
    "<font size=-2>",
    "</font>",
    "<big>",
    "<small>",
    "<span style='font-size:40px'>",
    "<span style='font-size:30pt'>",
    "</span>",
    "<sub>",
    "<sup>",
    "<img src=tall.png>",
    "<img src=tall.png width=30>",
    "<img src=tall.png height=50>",
    "<img src=tall.png width=20 height=60>",
    "<img src=missing.png>",
    "<img src=tall.png align=left>",
    "<img src=tall.png style='float:right'>",
    "<img src=tall.png style='vertical-align:middle'>",
    "<table border=3 cellspacing=7 cellpadding=5>",
    "<table style='margin:20px;border:4px solid'>",
    "<table height=120>",
    "<tr>",
    "<td>",
    "<td rowspan=3>",
    "<td colspan=2>",
    "<td style='padding:15px;border:2px solid'>",
    "</td>",
    "</tr>",
    "</table>",
    "<table style='-qt-table-type:frame' height=90>",
    "<table style='-qt-table-type:frame' height=50%>",
    "<ul><li>",
    "<ol><li>",
    "<li>",
    "</ul>",
    "<blockquote>",
    "<div style='margin-top:25px'>",
    "</div>",
    "x&#x4e2d;",
    "&#x1F600;",
    "<nobr>",
    "</nobr>",
    "<p style='white-space:pre'>",
    "<p style='text-indent:300px'>",
    // A run of small characters is broken into lines as tall as its
    // tallest.
    "abcdefghij<span style='font-size:40px'>x</span>",
    "abcdefghij<img src=tall.png>",
};

QString randomPage(QRandomGenerator& random, int pieces) {
    QString page;
    for (int i = 0; i < pieces; ++i)
        page += QString::fromUtf8(Pieces[random.bounded(int(std::size(Pieces)))]);
    return page;
}

} // namespace

class TestPageFit : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

    QString page(const QString& html) {
        testdata::write(dir.path(), "page.htm", html.toUtf8());
        return dir.path() + "/page.htm";
    }

private slots:
    void initTestCase() {
        QVERIFY(dir.isValid());
        testdata::writePicture(dir.path(), "tall.png", QSize(10, 80), Qt::darkCyan);
    }

    // Each thing that adds height, alone, at a narrow and a wide width and
    // zoomed in.
    void heightBoundIsAboveTheLayout_data() {
        QTest::addColumn<QString>("html");
        for (const char* piece : Pieces) {
            QString p = QString::fromUtf8(piece);
            // Text in a table stands only in its cells.
            if (p.startsWith(QLatin1String("<table")) || p.startsWith(QLatin1String("<tr")))
                p += QLatin1String("<tr><td>");
            QTest::newRow(QByteArray(piece).replace("\n", "\\n").constData())
                << p + QStringLiteral("word word word ").repeated(20);
        }
        // Each of the rest alone, large, over a character of text.
        const auto row = [](const char* name, const char* html) {
            QTest::newRow(name) << QString::fromUtf8(html);
        };
        row("a negative line height, which moves the layout up",
            "<p style='-qt-line-height-type:fixed;line-height:-300px'>x<br>y<br>z<br>w</p>");
        row("block margins", "<p style='margin-top:400px;margin-bottom:300px'>x</p>"
                             "<p style='margin-top:300px'>y</p>");
        row("table spacing and borders",
            "<table border=20 cellspacing=150><tr><td>x</td></tr><tr><td>y</td></tr></table>");
        row("table margins and cell padding",
            "<table style='margin:300px' cellpadding=200><tr><td>x</td></tr></table>");
        row("a cell's padding and border",
            "<table><tr><td style='padding:300px;border:40px solid'>x</td></tr></table>");
        row("a table given a height", "<table height=700><tr><td>x</td></tr></table>");
        row("a frame given a height",
            "<table style='-qt-table-type:frame' height=600><tr><td>x</td></tr></table>");
        row("a frame's margins and border",
            "<table style='-qt-table-type:frame;margin:300px' border=60><tr><td>x</td></tr>"
            "</table>");
        row("a picture given a height", "<img src=tall.png height=700>");
        row("a floating picture", "<img src=tall.png height=700 align=left>x");
        row("a picture given only a width", "<img src=tall.png width=90>");
        // The layout measures a run without a break to its end before it
        // breaks it, so each of its lines is as tall as its tallest
        // character.
        QTest::newRow("a run of small characters before a large one")
            << "<p>abcdefghijklmnopqrst<span style='font-size:200px'>x</span></p>";
        QTest::newRow("a run of small characters before a picture")
            << "<p>abcdefghijklmnopqrst<img src=tall.png></p>";
    }
    void heightBoundIsAboveTheLayout() {
        QFETCH(QString, html);
        const QString file = page(html);
        for (const int width : {40, 600})
            for (const int zoom : {0, 6}) {
                const Shown shown(file, width, zoom);
                QVERIFY(shown.shown);
                QVERIFY2(std::abs(shown.height) <= shown.bound,
                         qPrintable(QString("width %1 zoom %2: laid out %3, bound %4")
                                        .arg(width)
                                        .arg(zoom)
                                        .arg(shown.height)
                                        .arg(shown.bound)));
            }
    }

    void heightBoundIsAboveTheLayoutOfRandomPages() {
        QRandomGenerator random(20261218);
        for (int i = 0; i < 400; ++i) {
            const QString html = randomPage(random, 40);
            const Shown shown(page(html), 20 + random.bounded(900), random.bounded(8));
            QVERIFY2(shown.shown || html.trimmed().isEmpty(), qPrintable(html));
            QVERIFY2(std::abs(shown.height) <= shown.bound,
                     qPrintable(QString("laid out %1, bound %2: %3")
                                    .arg(shown.height)
                                    .arg(shown.bound)
                                    .arg(html)));
        }
    }

    // Pages that hold Qt's layout for seconds or more, each by a different
    // cost, weigh more than the pane's budget; the sample pages far less.
    void layoutWorkWeighsWhatCostsTheLayout_data() {
        QTest::addColumn<QString>("html");
        QTest::addColumn<bool>("over");
        QTest::newRow("tables nested twenty deep")
            << QStringLiteral("<table><tr><td>").repeated(20) + "x" << true;
        QTest::newRow("a run without a break") << "<p>" + QString(100000, u'x') << true;
        QTest::newRow("a run in a narrow cell")
            << "<table><tr><td width=1>" + QString(20000, u'x') + "</td><td>y</td></tr></table>"
            << true;
        QTest::newRow("a paragraph of words")
            << "<p>" + QStringLiteral("relay contact ").repeated(80000) << true;
        QTest::newRow("tables nested four deep with a page of text")
            << QStringLiteral("<table border=1><tr><td>").repeated(4) +
                   QStringLiteral("relay contact ").repeated(400)
            << false;
        QTest::newRow("a paragraph of a real page's length")
            << "<p>" + QStringLiteral("relay contact ").repeated(400) << false;
    }
    void layoutWorkWeighsWhatCostsTheLayout() {
        QFETCH(QString, html);
        QFETCH(bool, over);
        QTextDocument document;
        document.setHtml(html);
        QCOMPARE(pagefit::layoutWork(document) > QtPagePane::MaxLayoutWork, over);
    }
};

QTEST_MAIN(TestPageFit)
#include "tst_pagefit.moc"
