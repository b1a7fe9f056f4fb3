// What it costs the page pane to show a page by the pictures it names: from
// ShowPage to the page laid out and painted once, and a repaint after it.
// The pane is the size of the plan window's.
//
// Not part of the default test run (label "benchmark"):
//   QT_QPA_PLATFORM=offscreen build/tests/bench_page_pictures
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
    // of its own or all in one.
    QString page(const QString& name, const QStringList& pictures, bool ownParagraphs = true) {
        QByteArray html = "<html><body><p>pictures</p><p>";
        for (const QString& picture : pictures)
            html += "<img src=\"" + picture.toLatin1() + (ownParagraphs ? "\"></p><p>" : "\"> ");
        testdata::write(dir.path(), "htm/" + name + "/page.htm", html + "</body></html>");
        return dir.path() + "\\htm\\" + name + "\\page.htm";
    }

    static void timeShowing(const char* what, const QString& literal) {
        QList<qint64> shown, repainted;
        for (int i = 0; i < Runs; ++i) {
            QtPagePane pane;
            pane.resize(889, 497);
            pane.show();
            QElapsedTimer t;
            t.start();
            pane.ShowPage(literal);
            pane.document()->documentLayout()->documentSize();
            pane.viewport()->grab();
            shown << t.nsecsElapsed();
            t.restart();
            pane.viewport()->grab();
            repainted << t.nsecsElapsed();
        }
        qInfo().noquote() << what << "\n   shown:    " << summary(shown)
                          << "\n   repainted:" << summary(repainted);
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
        timeShowing("one picture named 5000 times in one paragraph:", page("same", same, false));

        QStringList missing, distinct;
        for (int i = 0; i < Many; ++i) {
            missing << QStringLiteral("gone%1.bmp").arg(i);
            distinct << QStringLiteral("%1.bmp").arg(i);
            savePicture(QStringLiteral("htm/distinct/%1.bmp").arg(i), {16, 16});
        }
        timeShowing("5000 missing pictures:", page("missing", missing));
        timeShowing("5000 pictures of 16 x 16:", page("distinct", distinct));
    }
};

QTEST_MAIN(BenchPagePictures)
#include "bench_page_pictures.moc"
