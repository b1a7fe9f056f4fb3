// How long the page pane holds the window for a page of any shape, next to
// how long Qt's own browser holds it for a plain page of the largest size the
// pane reads: 16 MiB of words in paragraphs of about 1 KB.  The hold runs from
// showing the page to the page laid out whole, as a scroll to its end does,
// and painted, in a pane of the plan window's size.  No shape may hold the
// pane more than Limit times as long as that plain page holds Qt's browser;
// the pane refuses (shows empty) the pages Qt's reader or layout would take
// too long for, and each row tells whether the pane showed the page or
// refused it, with the pane's own estimates of the reader's and the layout's
// work (PageWork.h, PageFit.h) beside what the showing took.
//
// Only the pane is shown the shapes: some of them hold Qt's own browser for
// hours, or for ever.  QtTest's watchdog ends the run should a row hold the
// pane for minutes.
//
// With LESSONS_BUILD_DIR set, it also shows every sample page of the
// programs' data folders, each of which the pane must show.
//
// Not part of the default test run (label "benchmark"); it takes a few
// minutes:
//   QT_QPA_PLATFORM=offscreen LESSONS_BUILD_DIR=build build/tests/bench_page_fit
#include "platform/PageFit.h"
#include "platform/QtPagePane.h"
#include "platform/core/DataPath.h"
#include "platform/core/PageHtml.h"
#include "platform/core/PageWork.h"

#include "lessons/BenchSupport.h"
#include "support/TestData.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <private/qtexthtmlparser_p.h>

#include <functional>

using namespace bench;

namespace {

constexpr qsizetype MiB = 1024 * 1024;
constexpr qsizetype Largest = datapath::MaxTextFileBytes;
const QSize PlanWindow(889, 497);
// The longest a page may hold the pane, in holds of the plain page in Qt's
// own browser.
constexpr double Limit = 1.5;

// A run over a second is timed three times, one under it five times.
constexpr qint64 SlowNs = 1'000'000'000;
constexpr int SlowRuns = 3;
constexpr int FastRuns = 5;

const QList<qsizetype> Sizes{MiB, 4 * MiB, Largest};
// A page whose size is its own.
const QList<qsizetype> Tiny{0};

using Generator = std::function<QByteArray(qsizetype bytes)>;

// `head`, then as many units as fit with `tail` in `bytes`.
QByteArray filled(qsizetype bytes, const QByteArray& head, const std::function<QByteArray()>& unit,
                  const QByteArray& tail) {
    QByteArray page = head;
    page.reserve(bytes);
    for (QByteArray next = unit(); page.size() + next.size() + tail.size() <= bytes; next = unit())
        page += next;
    return page + tail;
}

QByteArray filled(qsizetype bytes, const QByteArray& head, const QByteArray& unit,
                  const QByteArray& tail = {}) {
    return filled(
        bytes, head, [&] { return unit; }, tail);
}

QByteArray repeated(const QByteArray& unit, qsizetype count) {
    return unit.repeated(count);
}

// Ordinary words and spaces, about `bytes` of them.
QByteArray words(qsizetype bytes, QRandomGenerator& random) {
    static const char* const Words[] = {
        "the",     "switch", "points", "are",  "set",   "by",      "a",     "lever",
        "on",      "track",  "signal", "and",  "relay", "contact", "of",    "current",
        "circuit", "train",  "route",  "hump", "yard",  "to",      "is",    "when",
        "closed",  "open",   "wire",   "lamp", "shows", "control", "panel", "operator"};
    QByteArray text;
    text.reserve(bytes + 16);
    while (text.size() < bytes) {
        text += Words[random.bounded(int(std::size(Words)))];
        text += ' ';
    }
    text.truncate(bytes);
    return text;
}

QByteArray words(qsizetype bytes) {
    QRandomGenerator random(1251);
    return words(bytes, random);
}

QByteArray plainPage(qsizetype bytes) {
    QRandomGenerator random(1251);
    return filled(
        bytes, "<html><body>\n", [&] { return "<p>" + words(1000, random) + "</p>\n"; },
        "</body></html>\n");
}

QByteArray randomBytes(qsizetype bytes) {
    QRandomGenerator random(7);
    QByteArray data(bytes, Qt::Uninitialized);
    for (char& c : data)
        c = char(random.bounded(256));
    return data;
}

// A page as a word processor saves it: a head with the style sheet it
// writes, and a body of headings, paragraphs of its classes, bold text,
// spans and a small table.
const QByteArray WordHead = R"(<html><head>
<meta http-equiv=Content-Type content="text/html; charset=windows-1251">
<meta name=Generator content="Microsoft Word 11">
<style>
<!--
 /* Style Definitions */
 p.MsoNormal, li.MsoNormal, div.MsoNormal
	{margin:0cm; margin-bottom:.0001pt; font-size:12.0pt; font-family:"Times New Roman";}
h1	{margin-top:12.0pt; margin-right:0cm; margin-bottom:3.0pt; margin-left:0cm;
	page-break-after:avoid; font-size:16.0pt; font-family:Arial; font-weight:bold;}
h2	{margin-top:12.0pt; margin-right:0cm; margin-bottom:3.0pt; margin-left:0cm;
	page-break-after:avoid; font-size:14.0pt; font-family:Arial; font-style:italic;}
h3	{margin-top:12.0pt; margin-bottom:3.0pt; font-size:13.0pt; font-family:Arial;}
p.MsoTitle, li.MsoTitle, div.MsoTitle
	{margin-top:12.0pt; margin-bottom:3.0pt; text-align:center; font-size:16.0pt;
	font-family:Arial; font-weight:bold;}
p.MsoBodyText, li.MsoBodyText, div.MsoBodyText
	{margin:0cm; margin-bottom:6.0pt; font-size:12.0pt; font-family:"Times New Roman";}
p.MsoBodyTextIndent, li.MsoBodyTextIndent, div.MsoBodyTextIndent
	{margin-top:0cm; margin-right:0cm; margin-bottom:6.0pt; margin-left:14.15pt;
	font-size:12.0pt; font-family:"Times New Roman";}
a:link, span.MsoHyperlink
	{color:blue; text-decoration:underline;}
a:visited, span.MsoHyperlinkFollowed
	{color:purple; text-decoration:underline;}
p.MsoListParagraph
	{margin-top:0cm; margin-right:0cm; margin-bottom:0cm; margin-left:36.0pt;
	font-size:12.0pt; font-family:"Times New Roman";}
span.x
	{font-family:"Courier New"; color:#333399;}
span.SpellE
	{mso-style-name:""; mso-spl-e:yes;}
span.GramE
	{mso-style-name:""; mso-gram-e:yes;}
table.MsoNormalTable
	{font-size:10.0pt; font-family:"Times New Roman";}
table.MsoTableGrid
	{border:solid windowtext 1.0pt; font-size:10.0pt; font-family:"Times New Roman";}
td.Cell
	{padding:0cm 5.4pt 0cm 5.4pt; vertical-align:top;}
b, strong
	{font-weight:bold;}
@page Section1
	{size:595.3pt 841.9pt; margin:2.0cm 42.5pt 2.0cm 3.0cm;}
div.Section1
	{page:Section1;}
ol	{margin-bottom:0cm;}
ul	{margin-bottom:0cm;}
-->
</style>
</head>
<body lang=RU link=blue vlink=purple>
<div class=Section1>
)";

const QByteArray WordTail = "</div>\n</body></html>\n";

QByteArray wordBody(QRandomGenerator& random) {
    QByteArray body = "<h1>" + words(30, random) + "</h1>\n";
    body += "<p class=MsoNormal><b>" + words(40, random) + "</b>" + words(200, random) +
            "<span class=x>" + words(20, random) + "</span>" + words(150, random) + "</p>\n";
    body += "<p class=MsoBodyText>" + words(300, random) + "<a href=\"2.htm\">" +
            words(15, random) + "</a></p>\n";
    body += "<p class=MsoBodyTextIndent><span class=SpellE>" + words(10, random) + "</span> " +
            words(250, random) + "</p>\n";
    body += "<table class=MsoTableGrid border=1 cellspacing=0 cellpadding=0>\n";
    for (int r = 0; r < 3; ++r) {
        body += "<tr>";
        for (int c = 0; c < 3; ++c)
            body += "<td class=Cell><p class=MsoNormal>" + words(12, random) + "</p></td>";
        body += "</tr>\n";
    }
    body += "</table>\n<p class=MsoNormal><span lang=EN-US>&nbsp;</span></p>\n";
    return body;
}

QByteArray wordPageBodyRepeated(qsizetype bytes) {
    QRandomGenerator random(1251);
    return filled(
        bytes, WordHead, [&] { return wordBody(random); }, WordTail);
}

QByteArray wordPageRepeatedWhole(qsizetype bytes) {
    QRandomGenerator random(1251);
    return filled(bytes, {}, [&] { return WordHead + wordBody(random) + WordTail; }, {});
}

// `depth` tables, each in the only cell of the one around it.
QByteArray nestedTables(int depth, const QByteArray& inside) {
    return "<html><body>" + repeated("<table border=1><tr><td>", depth) + inside +
           repeated("</td></tr></table>", depth) + "</body></html>";
}

struct Shape {
    const char* name;
    QList<qsizetype> sizes;
    Generator page;
};

const QList<Shape>& shapes() {
    static const QList<Shape> table{
        {"plain: <p> of ~1 KB of words", Sizes, plainPage},
        // Runs without a break opportunity.
        {"one run of 'x' in a <p>", Sizes,
         [](qsizetype n) { return filled(n, "<p>", "x", "</p>"); }},
        {"zero bytes (a binary file)", Sizes, [](qsizetype n) { return QByteArray(n, '\0'); }},
        {"random bytes (a picture, a clip)", Sizes, randomBytes},
        // Style sheets.
        {"word processor page, body repeated", Sizes, wordPageBodyRepeated},
        {"word processor page repeated whole", Sizes, wordPageRepeatedWhole},
        // What Qt's reader spends most on.
        {"<p>x</p> repeated", Sizes, [](qsizetype n) { return filled(n, "<body>", "<p>x</p>"); }},
        {"<pre> then newlines", Sizes,
         [](qsizetype n) { return filled(n, "<pre>x", "\n", "x</pre>"); }},
        {"<table> of <tr><td>x</td></tr>", Sizes,
         [](qsizetype n) { return filled(n, "<table>", "<tr><td>x</td></tr>", "</table>"); }},
        {"one <p> of words", Sizes, [](qsizetype n) { return "<p>" + words(n - 8) + "</p>"; }},
        // What costs Qt's reader or layout time that grows faster than the page.
        {"nested <b>", Sizes, [](qsizetype n) { return filled(n, {}, "<b>", "x"); }},
        {"nested <div>", Sizes, [](qsizetype n) { return filled(n, {}, "<div>", "x"); }},
        {"<b> repeated, then </i> repeated", Sizes,
         [](qsizetype n) { return repeated("<b>", n / 6) + "x" + repeated("</i>", (n - 1) / 8); }},
        {"div span {} over nested <span>", Sizes,
         [](qsizetype n) {
             return filled(n, "<style>div span {}</style><div>", "<span>", "x</div>");
         }},
        {"<ol> of <li>x</li>", Sizes,
         [](qsizetype n) { return filled(n, "<ol>", "<li>x</li>", "</ol>"); }},
        {"tables nested 20 deep", Tiny, [](qsizetype) { return nestedTables(20, "x"); }},
        {"tables nested 20 deep, 4 KB of words inside", Tiny,
         [](qsizetype) { return nestedTables(20, words(4096)); }},
        {"<td colspan=20480> rows", Sizes,
         [](qsizetype n) {
             return filled(n, "<table>", "<tr><td colspan=20480>x</td></tr>", "</table>");
         }},
        {"x<br> repeated",
         {MiB, 600'000 * 5, 4 * MiB, Largest},
         [](qsizetype n) { return filled(n, {}, "x<br>"); }},
        {"<p style=\"margin-top:8388600px\">", Tiny,
         [](qsizetype) { return QByteArray("<p>a</p><p style=\"margin-top:8388600px\">b</p>"); }},
        {"<img height=8388590>", Tiny,
         [](qsizetype) {
             return QByteArray("x<br><img src=\"n.png\" width=\"1\" height=\"8388590\">");
         }},
        {"<p style=\"line-height:0%\"> of words", Sizes,
         [](qsizetype n) { return "<p style=\"line-height:0%\">" + words(n - 32) + "</p>"; }},
        {"<p style=\"font-size:1px;margin:0\">x</p> repeated", Sizes,
         [](qsizetype n) { return filled(n, {}, "<p style=\"font-size:1px;margin:0\">x</p>"); }},
    };
    return table;
}

QString sizeText(qsizetype bytes) {
    return bytes >= MiB ? QStringLiteral("%1 MiB").arg(bytes / double(MiB), 0, 'f', 1)
                        : QStringLiteral("%1 B").arg(bytes);
}

// The nanoseconds of each run.
struct Hold {
    QList<qint64> shown; // the page shown (ShowPage, setHtml)
    QList<qint64> whole; // and then laid out whole and painted
};

// How long `browser` holds the window to show a page by `show`: until the
// page is laid out whole, as a scroll to its end does, and painted, and the
// events that leaves are handled.
void hold(QTextBrowser& browser, const std::function<void()>& show, Hold& hold) {
    QElapsedTimer t;
    t.start();
    show();
    hold.shown << t.nsecsElapsed();
    browser.document()->documentLayout()->documentSize();
    QScrollBar* bar = browser.verticalScrollBar();
    bar->setValue(bar->maximum());
    browser.viewport()->grab();
    QCoreApplication::processEvents();
    hold.whole << t.nsecsElapsed();
}

// Times `show` on a fresh browser of the plan window's size five times, or
// three times when it takes over a second.  `seen` looks at each browser
// after its run.  No runs when no browser showed.
template <class Browser>
Hold timeHold(const std::function<void(Browser&)>& show,
              const std::function<void(Browser&)>& seen = {}) {
    Hold holds;
    for (int runs = FastRuns; holds.whole.size() < runs;) {
        Browser browser;
        browser.resize(PlanWindow);
        browser.show();
        if (!QTest::qWaitForWindowExposed(&browser))
            return {};
        hold(
            browser, [&] { show(browser); }, holds);
        if (seen)
            seen(browser);
        if (holds.whole.front() > SlowNs)
            runs = SlowRuns;
    }
    return holds;
}

} // namespace

class BenchPageFit : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    double plainMs = 0; // the plain page of the largest size in Qt's own browser

    struct Row {
        QString shape;
        qsizetype bytes;
        bool shown;
        Hold hold;
        double readingWork; // estimates, in nanoseconds
        double layoutWork;
        double ms() const { return median(hold.whole); }
    };
    QList<Row> rows;

    static QString ms(double ns) { return QString::number(ns / 1e6, 'f', 1); }

    // The pane's estimate of the reader's work for the page as it reads it,
    // up to just past its bound.
    static double readingWork(const QByteArray& bytes) {
        const QString html =
            pagehtml::withPicturesUpTo(QtPagePane::decodePage(bytes), QtPagePane::MaxPagePictures);
        return pagework::Reading(html, QtPagePane::MaxReadingWork, &QTextHtmlParser::parseEntity)
            .work();
    }

    static QString estimate(double work, double bound) {
        return work > bound ? "> " + ms(bound) : ms(work);
    }

    // The columns of the table, each padded to its width.
    static QString columns(const QStringList& cells) {
        static const int Widths[] = {-50, 9, 8, 9, 6, 9, 10, 10, 4};
        QStringList padded;
        for (int i = 0; i < cells.size(); ++i)
            padded << (Widths[i] < 0 ? cells[i].leftJustified(-Widths[i])
                                     : cells[i].rightJustified(Widths[i]));
        return padded.join(' ');
    }

    static QString header() {
        return columns({"shape", "size", "pane", "hold ms", "ratio", "show ms", "read est",
                        "lay est", "runs"});
    }

    QString line(const Row& r) const {
        return columns({r.shape, sizeText(r.bytes), r.shown ? "shown" : "refused",
                        QString::number(r.ms(), 'f', 1), QString::number(r.ms() / plainMs, 'f', 3),
                        QString::number(median(r.hold.shown), 'f', 1),
                        estimate(r.readingWork, QtPagePane::MaxReadingWork),
                        r.shown ? estimate(r.layoutWork, QtPagePane::MaxLayoutWork) : "-",
                        QString::number(r.hold.whole.size())});
    }

    // Shows the page at `path` in the pane and keeps the row.
    Row showInPane(const QString& shape, const QString& path) {
        const QByteArray bytes = *datapath::readRegularFile(path, Largest);
        Row row{shape, bytes.size(), false, {}, readingWork(bytes), 0};
        row.hold = timeHold<QtPagePane>([&](QtPagePane& pane) { pane.ShowPage(path); },
                                        [&](QtPagePane& pane) {
                                            row.shown = !pane.document()->isEmpty();
                                            if (row.shown)
                                                row.layoutWork =
                                                    pagefit::layoutWork(*pane.document());
                                        });
        if (!row.hold.whole.isEmpty())
            rows << row;
        qInfo().noquote() << line(row);
        return row;
    }

private slots:
    void initTestCase() {
        QVERIFY(dir.isValid());
        const QString html = QtPagePane::decodePage(plainPage(Largest));
        const Hold qt = timeHold<QTextBrowser>(
            [&](QTextBrowser& browser) { browser.setHtml(html); },
            [](QTextBrowser& browser) { QVERIFY(browser.verticalScrollBar()->maximum() > 0); });
        QVERIFY(!qt.whole.isEmpty());
        plainMs = median(qt.whole);
        qInfo().noquote() << QStringLiteral("Qt's own QTextBrowser, plain page of %1: hold %2 s "
                                            "(setHtml %3 s); ratios below are to it")
                                 .arg(sizeText(html.size()))
                                 .arg(plainMs / 1e3, 0, 'f', 2)
                                 .arg(median(qt.shown) / 1e3, 0, 'f', 2)
                          << "\n   hold:   " << summary(qt.whole)
                          << "\n   setHtml:" << summary(qt.shown);
        qInfo().noquote() << "hold: ShowPage to laid out whole and painted, median; ratio: "
                             "hold / Qt's; show: ShowPage alone; read est, lay est: the pane's "
                             "estimates of the work of Qt's reader and layout, in ms";
        qInfo().noquote() << header();
    }

    // All the rows again, in one table.
    void cleanupTestCase() {
        QStringList table{QString(), header()};
        for (const Row& r : rows)
            table << line(r);
        qInfo().noquote() << table.join('\n');
    }

    void showingAShape_data() {
        QTest::addColumn<int>("shape");
        QTest::addColumn<qsizetype>("bytes");
        for (int i = 0; i < shapes().size(); ++i)
            for (qsizetype bytes : shapes()[i].sizes)
                QTest::addRow("%s, %s", shapes()[i].name,
                              bytes ? qPrintable(sizeText(bytes)) : "tiny")
                    << i << bytes;
    }

    void showingAShape() {
        QFETCH(int, shape);
        QFETCH(qsizetype, bytes);
        const QByteArray page = shapes()[shape].page(bytes);
        QVERIFY(page.size() <= Largest);
        const QString path = testdata::write(dir.path(), "page.htm", page);
        const Row row = showInPane(shapes()[shape].name, path);
        QVERIFY(!row.hold.whole.isEmpty());
        QVERIFY2(row.ms() <= Limit * plainMs,
                 qPrintable(QStringLiteral("holds the pane %1 times as long as the plain page "
                                           "holds Qt's own browser")
                                .arg(row.ms() / plainMs, 0, 'f', 2)));
    }

    // Every sample page of the programs' data folders shows, and within the
    // same bound as any other page.
    void samplePages() {
        const QString built = qEnvironmentVariable("LESSONS_BUILD_DIR");
        if (built.isEmpty())
            QSKIP("LESSONS_BUILD_DIR names no build folder with the sample data");
        QStringList refused, slow;
        for (const char* program : {"humpswitch", "fivewire", "twowire"}) {
            const QString data =
                QDir(built).absoluteFilePath(QStringLiteral("bin/%1/data").arg(program));
            QVERIFY2(QDir(data).exists(), qPrintable(data));
            QStringList pages;
            for (QDirIterator it(data, {"*.htm", "*.html"}, QDir::Files,
                                 QDirIterator::Subdirectories);
                 it.hasNext();)
                pages << it.next();
            pages.sort();
            QVERIFY(!pages.isEmpty());
            for (const QString& page : pages) {
                const QString name =
                    program + QStringLiteral(": ") + QDir(data).relativeFilePath(page);
                const Row row = showInPane("sample " + name, page);
                if (!row.shown)
                    refused << name;
                if (row.hold.whole.isEmpty() || row.ms() > Limit * plainMs)
                    slow << name;
            }
        }
        QVERIFY2(refused.isEmpty(), qPrintable("refused: " + refused.join(", ")));
        QVERIFY2(slow.isEmpty(), qPrintable("too slow: " + slow.join(", ")));
    }
};

QTEST_MAIN(BenchPageFit)
#include "bench_page_fit.moc"
