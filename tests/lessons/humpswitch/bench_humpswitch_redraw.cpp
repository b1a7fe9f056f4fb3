// What applying a step costs with real picture files: the schematic, the 33
// element pictures in real picture boxes, each redraw loading 33 to 65 files
// from disk.  Next to it, the time of merely decoding the same files, and of
// turning their literals into real paths.
//
// Not part of the default test run (label "benchmark").  For medians:
//   QT_QPA_PLATFORM=offscreen build/tests/bench_humpswitch_redraw -median 21
// and for instruction counts, steadier on a busy machine, add -callgrind.
#include "lessons/humpswitch/Lesson.h"
#include "platform/PictureBox.h"
#include "platform/Twips.h"
#include "platform/core/DataPath.h"
#include "shell/core/Startup.h"

#include "support/Fakes.h"

#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace humpswitch;

namespace {

// A plain 24-bit BMP with a few strokes on it.
void writeBmp(const QString& path, QSize size) {
    QImage img(size, QImage::Format_RGB888);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(0, size.height() / 2, size.width(), size.height() / 2);
    p.drawRect(2, 2, size.width() / 3, size.height() - 5);
    p.end();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QVERIFY(img.save(path, "BMP"));
}

// The schematic with its 33 element pictures, as the lesson window holds it.
struct Scheme {
    PictureBox allPic;
    std::vector<PictureBox*> boxes;
    FakePagePane wb1;
    FakeVideoPlayer mp1;
    struct NoList : ChoiceList {
        void Clear() override {}
        void AddItem(const QString&) override {}
        int ListCount() const override { return 0; }
        int ListIndex() const override { return -1; }
        void setListIndex(int) override {}
        void SetFocus() override {}
    } cb1, cb2;
    std::unique_ptr<Lesson> lesson;

    Scheme() {
        allPic.setGeometry(twips::rect(0, 0, 10335, 10500));
        std::array<PictureTarget*, BoxCount> targets{};
        for (int b = 0; b < BoxCount; ++b) {
            auto* box = new PictureBox(&allPic);
            box->move(twips::point(Boxes[b].left, Boxes[b].top));
            boxes.push_back(box);
            targets[b] = box;
        }
        lesson = std::make_unique<Lesson>(LessonControls{allPic, wb1, mp1, targets, cb1, cb2});
        allPic.show();
    }
};

LessonState uniform(Word state, Word highlight) {
    LessonState s;
    for (int e = 0; e < ElementCount; ++e) {
        s.setState(Element(e), state);
        for (int n = 1; n <= Elements[e].boxes; ++n)
            s.setHighlight(Element(e), n, highlight);
    }
    return s;
}

} // namespace

class BenchHumpswitchRedraw : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

    // The files one row loads, in order, as literals after the program folder.
    static QStringList filesOf(int mode, int step, const LessonState& state) {
        QStringList files;
        if (mode > 0)
            files << shell::AppPath + BackgroundLiteral(mode, step);
        for (const PictureLoad& load : SchemePictures(state))
            files << load.file;
        return files;
    }

    static void rows() {
        QTest::addColumn<int>("mode"); // 0: a redraw alone
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("highlight");
        QTest::newRow("redraw, 33 loads") << 0 << 0 << 1 << 2;
        QTest::newRow("redraw, 53 loads") << 0 << 0 << 2 << 1;
        QTest::newRow("redraw, 65 loads") << 0 << 0 << 1 << 1;
        QTest::newRow("step 1.1: background + 40 loads") << 1 << 1 << 0 << 0;
        QTest::newRow("step 3.8: background + 41 loads") << 3 << 8 << 0 << 0;
    }

    static LessonState stateOf(int mode, int step, int state, int highlight) {
        return mode > 0 ? StepSnapshots[stepIndex(mode, step)].snapshot
                        : uniform(Word(state), Word(highlight));
    }

private slots:
    void initTestCase() {
        QVERIFY(dir.isValid());
        shell::AppPath = dir.path();
        // Laid out as the sample data folder is: lower-case folders, so every
        // "\Data\JPG\kont\" literal is matched without regard to case.
        for (int i = 0; i < ContactPictureCount; ++i)
            writeBmp(dir.path() + "/data/jpg/kont/" + ContactPictures[i] + ".bmp",
                     {30 + (i * 7) % 50, 20 + (i * 5) % 36});
        for (const auto& [m, s] : {std::pair{1, 1}, std::pair{3, 8}})
            writeBmp(dir.path() + QStringLiteral("/data/jpg/shem/%1/%2.bmp").arg(m).arg(s),
                     twips::size(10335, 10500));
    }

    void applyWithPictureBoxes_data() { rows(); }
    void applyWithPictureBoxes() {
        QFETCH(int, mode);
        QFETCH(int, step);
        QFETCH(int, state);
        QFETCH(int, highlight);
        Scheme scheme;
        SwitchState = InPlus;
        CircuitState = stateOf(mode, step, state, highlight);
        if (mode > 0) {
            QBENCHMARK {
                scheme.lesson->ModeStep(mode, step);
            }
        } else {
            QBENCHMARK {
                scheme.lesson->RedrawScheme();
            }
        }
        // The pictures really arrived.
        for (PictureBox* box : scheme.boxes)
            QVERIFY(box->hasPicture());
    }

    void resolveOnly_data() { rows(); }
    void resolveOnly() {
        QFETCH(int, mode);
        QFETCH(int, step);
        QFETCH(int, state);
        QFETCH(int, highlight);
        const QStringList literals = filesOf(mode, step, stateOf(mode, step, state, highlight));
        qint64 n = 0;
        QBENCHMARK {
            for (const QString& l : literals)
                n += datapath::resolve(l).size();
        }
        QVERIFY(n > 0);
    }

    void decodeOnly_data() { rows(); }
    void decodeOnly() {
        QFETCH(int, mode);
        QFETCH(int, step);
        QFETCH(int, state);
        QFETCH(int, highlight);
        QStringList paths;
        for (const QString& literal : filesOf(mode, step, stateOf(mode, step, state, highlight)))
            paths << datapath::resolve(literal);
        qint64 pixels = 0;
        QBENCHMARK {
            for (const QString& path : paths) {
                QImageReader reader(path);
                pixels += reader.read().width();
            }
        }
        QVERIFY(pixels > 0);
    }
};

QTEST_MAIN(BenchHumpswitchRedraw)
#include "bench_humpswitch_redraw.moc"
