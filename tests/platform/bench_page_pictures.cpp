// What it costs the page pane to show a page by the pictures it names: from
// ShowPage to the page laid out and painted once, and a repaint after it,
// with thousands of pictures spelt in each way the HTML reader takes them;
// and the memory a page of large one-bit pictures holds.  The pane is the
// size of the plan window's.
//
// Not part of the default test run (label "benchmark"):
//   QT_QPA_PLATFORM=offscreen build/tests/bench_page_pictures
#include "platform/PictureBox.h"
#include "platform/QtPagePane.h"

#include "lessons/BenchSupport.h"
#include "support/TestData.h"

#include <QAbstractTextDocumentLayout>
#include <QElapsedTimer>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

using namespace bench;

namespace {

constexpr int Runs = 5;
constexpr int Many = 5000;

} // namespace

class BenchPagePictures : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

    void savePicture(const QString& relative, QSize size) {
        testdata::writePicture(dir.path(), relative, size, Qt::darkCyan);
    }

    // A page of the given pictures under htm/<name>/, each in a paragraph
    // of its own or all in one, its tags opening with `tag`.
    QString page(const QString& name, const QStringList& pictures, bool ownParagraphs = true,
                 const QByteArray& tag = "<img") {
        QByteArray html = "<html><body><p>pictures</p><p>";
        for (const QString& picture : pictures)
            html += tag + " src=\"" + picture.toLatin1() + (ownParagraphs ? "\"></p><p>" : "\"> ");
        testdata::write(dir.path(), "htm/" + name + "/page.htm", html + "</body></html>");
        return dir.path() + "\\htm\\" + name + "\\page.htm";
    }

    // Shows the page in a pane of the plan window's size: the nanoseconds
    // from ShowPage to the page laid out and painted once.
    static qint64 showing(QtPagePane& pane, const QString& literal) {
        pane.resize(889, 497);
        pane.show();
        QElapsedTimer t;
        t.start();
        pane.ShowPage(literal);
        pane.document()->documentLayout()->documentSize();
        pane.viewport()->grab();
        return t.nsecsElapsed();
    }

    static void timeShowing(const char* what, const QString& literal) {
        QList<qint64> shown, repainted;
        for (int i = 0; i < Runs; ++i) {
            QtPagePane pane;
            shown << showing(pane, literal);
            QElapsedTimer t;
            t.start();
            pane.viewport()->grab();
            repainted << t.nsecsElapsed();
        }
        qInfo().noquote() << what << "\n   shown:    " << summary(shown)
                          << "\n   repainted:" << summary(repainted);
    }

    // A page of 15 MiB of pictures in one paragraph, `picture` each followed
    // by `between`, and `lead` before the paragraph, next to its twin whose
    // pictures are all declarations ("<!img ...>"), which the reader skips:
    // what the page costs beyond reading that much text and those other tags
    // is finding its pictures and putting the ones past the cap out of the
    // reader's way.
    void timeHugePage(const QString& what, const QByteArray& picture,
                      const QByteArray& between = {}, const QByteArray& lead = {}) {
        constexpr qsizetype Bytes = 15 * 1024 * 1024;
        const QByteArray unit = picture + between;
        const QByteArray declaredUnit = "<!" + picture.mid(1) + between;
        QByteArray body, twin;
        body.reserve(Bytes);
        twin.reserve(Bytes + Bytes / unit.size());
        while (body.size() + unit.size() <= Bytes) {
            body += unit;
            twin += declaredUnit;
        }
        testdata::write(dir.path(), "htm/huge/page.htm",
                        "<html><body>" + lead + "<p>" + body + "</p></body></html>");
        testdata::write(dir.path(), "htm/huge/twin.htm",
                        "<html><body>" + lead + "<p>" + twin + "</p></body></html>");
        QList<qint64> page, declared;
        for (int i = 0; i < Runs; ++i) {
            QtPagePane pane;
            page << showing(pane, dir.path() + "\\htm\\huge\\page.htm");
            QtPagePane twinPane;
            declared << showing(twinPane, dir.path() + "\\htm\\huge\\twin.htm");
        }
        qInfo().noquote() << QStringLiteral("15 MiB of pictures %1, %2 of them:")
                                 .arg(what)
                                 .arg(body.size() / unit.size())
                          << "\n   shown:            " << summary(page)
                          << "\n   declared twin:    " << summary(declared)
                          << QStringLiteral("\n   ratio of medians: %1")
                                 .arg(median(page) / median(declared), 0, 'f', 2);
    }

private slots:
    void initTestCase() { QVERIFY(dir.isValid()); }

    void showingAPage() {
        QStringList few;
        for (int i = 0; i < 20; ++i) {
            savePicture(QStringLiteral("htm/few/%1.bmp").arg(i), {200, 150});
            few << QStringLiteral("%1.bmp").arg(i);
        }
        timeShowing("20 pictures of 200 x 150:", page("few", few));

        savePicture("htm/same/same.bmp", {16, 16});
        const QStringList same(Many, "same.bmp");
        timeShowing("one picture named 5000 times:", page("same", same));

        QStringList missing, distinct;
        for (int i = 0; i < Many; ++i) {
            missing << QStringLiteral("gone%1.bmp").arg(i);
            distinct << QStringLiteral("%1.bmp").arg(i);
            savePicture(QStringLiteral("htm/distinct/%1.bmp").arg(i), {16, 16});
        }
        timeShowing("5000 missing pictures:", page("missing", missing));
        timeShowing("5000 pictures of 16 x 16:", page("distinct", distinct));

        // The same picture 5000 times in one paragraph, spelt as the reader
        // takes it: the page keeps the first 256 whatever the spelling.
        for (const char* tag : {"<img", "< IMG", "<im&#103;", "<\"img\"", "<'img'"}) {
            const QString name = QStringLiteral("spelt%1").arg(qHash(QByteArray(tag)));
            savePicture("htm/" + name + "/same.bmp", {16, 16});
            timeShowing(qPrintable(QStringLiteral("5000 pictures spelt %1 in one paragraph:")
                                       .arg(QString::fromLatin1(tag))),
                        page(name, same, false, tag));
        }
    }

    void showingAHugePage() {
        savePicture("htm/huge/a.bmp", {16, 16});
        for (const char* tag : {"<img", "< IMG", "<im&#103;", "<\"img\"", "<'img'"})
            timeHugePage("spelt " + QString::fromLatin1(tag), QByteArray(tag) + " src=\"a.bmp\">");
        // Where the reader makes a node of each picture's placeholder: with
        // an element between every two pictures, each closed by "</img>", or
        // with a style sheet (which may make a paragraph empty, of which the
        // reader leaves out as many nodes as it has elements).
        const QByteArray picture = "<img src=\"a.bmp\">";
        timeHugePage("each followed by an element", picture, "<b></b>");
        timeHugePage("each closed by </img>", picture, "</img>");
        timeHugePage("after a style attribute", picture, {}, "<p style=\"color: black\">x</p>");
    }

    // A page naming 40 one-bit pictures of 5000 x 5000 (3 MB files, 100 MB
    // each as shown): how many show, what the page holds of them, and how
    // much the process grew.
    void memoryOfOneBitPictures() {
        QStringList names;
        for (int i = 0; i < 40; ++i) {
            const QString name = QStringLiteral("%1.bmp").arg(i);
            testdata::writePicture(dir.path(), "htm/onebit/" + name, {5000, 5000}, Qt::darkCyan,
                                   QImage::Format_Mono);
            names << name;
        }
        const QString literal = page("onebit", names);
        const qint64 rssBefore = statusKb(QCoreApplication::applicationPid(), "VmRSS:");
        QtPagePane pane;
        const qint64 ns = showing(pane, literal);
        int shown = 0;
        qint64 held = 0;
        for (const QString& name : names) {
            const QVariant picture =
                pane.document()->resource(QTextDocument::ImageResource, QUrl(name));
            if (picture.userType() == QMetaType::QPixmap) {
                ++shown;
                held += pictureBytes(picture.value<QPixmap>());
            }
        }
        const qint64 rssAfter = statusKb(QCoreApplication::applicationPid(), "VmRSS:");
        qInfo().noquote()
            << QStringLiteral("40 one-bit pictures of 5000 x 5000: %1 shown, holding %2 MB "
                              "(page budget %3 MB); the process grew %4 MB, peak %5 MB; "
                              "shown in %6 ms")
                   .arg(shown)
                   .arg(held / 1048576.0, 0, 'f', 1)
                   .arg(QtPagePane::MaxPagePictureBytes / 1048576)
                   .arg((rssAfter - rssBefore) / 1024.0, 0, 'f', 1)
                   .arg(statusKb(QCoreApplication::applicationPid(), "VmHWM:") / 1024.0, 0, 'f', 1)
                   .arg(ns / 1e6, 0, 'f', 1);
        QVERIFY(held <= QtPagePane::MaxPagePictureBytes);
    }
};

QTEST_MAIN(BenchPagePictures)
#include "bench_page_pictures.moc"
