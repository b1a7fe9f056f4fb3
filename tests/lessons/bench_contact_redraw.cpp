// What a contact-layout lesson's redraw and stages cost with real picture
// files (fivewire and twowire): the schematic and its element pictures in
// real picture boxes, and the real player holding the loaded clip (fivewire
// rewinds it on every redraw, twowire leaves it).  Next to it, the time of
// merely decoding the same files.
//
// With LESSONS_BUILD_DIR set, the pictures and clips are the sample data of
// the built programs (build/bin/<lesson>); without it, plain pictures of the
// designs' sizes and a test clip made here.
//
// Not part of the default test run (label "benchmark").  For medians:
//   QT_QPA_PLATFORM=offscreen LESSONS_BUILD_DIR=build build/tests/bench_contact_redraw -median 21
// and for instruction counts, steadier on a busy machine, add -callgrind
// (the player's pipeline threads are left out of those).  The stages after
// a played clip are timed by hand, one rewind per run.
#include "lessons/fivewire/Lesson.h"
#include "lessons/twowire/Lesson.h"
#include "platform/PictureBox.h"
#include "platform/QtVideoPlayer.h"
#include "platform/Twips.h"
#include "platform/core/DataPath.h"
#include "shell/core/Startup.h"

#include "lessons/BenchSupport.h"
#include "support/Fakes.h"
#include "support/TestData.h"

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QImageReader>
#include <QMediaPlayer>
#include <QPainter>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <map>
#include <memory>

namespace {

// A picture literal's file in the folder, every component in lower case
// (the resolver matches "\Data\JPG\" to "data/jpg").
QString fileOf(const QString& folder, const QString& literal) {
    return folder + QString(literal).replace('\\', '/').toLower();
}

// A plain picture with a few strokes on it, BMP or JPEG by its extension.
void writePicture(const QString& path, QSize size) {
    QImage img(size, QImage::Format_RGB888);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(0, size.height() / 2, size.width(), size.height() / 2);
    p.drawRect(2, 2, size.width() / 3, size.height() - 5);
    p.setPen(QPen(Qt::red, 3));
    p.drawEllipse(QRect(QPoint(0, 0), size).adjusted(4, 4, -4, -4));
    p.end();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QVERIFY(img.save(path, path.endsWith(".jpg") ? "JPEG" : "BMP"));
}

// One lesson on real widgets: its schematic, element pictures, player.
struct Scheme {
    PictureBox allPic;
    std::vector<PictureBox*> boxes;
    FakePagePane wb1;
    QtVideoPlayer mp1;
    std::function<void()> redraw;
    std::function<void(int, int)> step;
    std::function<QStringList(int, int)> filesOf; // a stage's loads; (0, 0): a redraw's

    explicit Scheme(std::span<const lessons::RenderRow> rows) {
        allPic.setGeometry(twips::rect(0, 0, 15135, 9000));
        for (const lessons::RenderRow& row : rows) {
            auto* box = new PictureBox(&allPic);
            box->move(twips::point(row.left, row.top));
            boxes.push_back(box);
        }
        allPic.show();
    }

    template <int N> std::array<PictureTarget*, N> targets() {
        std::array<PictureTarget*, N> t{};
        std::copy(boxes.begin(), boxes.end(), t.begin());
        return t;
    }

    // Loads the clip and lets the pipeline settle, as after StartLesson.
    void holdClip(const QString& clip) {
        if (mp1.ClipFile() != clip) {
            mp1.setClipFile(clip);
            mp1.StopClip();
        }
        QTRY_VERIFY_WITH_TIMEOUT(mp1.mediaPlayer()->mediaStatus() == QMediaPlayer::LoadedMedia ||
                                     mp1.mediaPlayer()->mediaStatus() ==
                                         QMediaPlayer::BufferedMedia,
                                 10000);
    }
};

// A lesson on a Scheme, its circuit state at `start` and its switch in plus.
template <class Lesson, class Controls, int BoxCount>
std::unique_ptr<Scheme> schemeFor(std::span<const lessons::RenderRow> boxes,
                                  std::span<const lessons::StageRow> stages,
                                  lessons::ContactLayout& circuitState, lessons::Word& switchState,
                                  const lessons::ContactLayout& start) {
    auto s = std::make_unique<Scheme>(boxes);
    auto lesson = std::make_shared<Lesson>(
        Controls{s->allPic, s->wb1, s->mp1, s->template targets<BoxCount>()});
    s->redraw = [lesson] { lesson->RedrawScheme(); };
    s->step = [lesson](int d, int st) { lesson->Step(d, st); };
    s->filesOf = [boxes, stages, start](int d, int st) {
        QStringList files;
        const lessons::StageRow* row = lessons::findStage(stages, d, st);
        lessons::ContactLayout state = start;
        if (row != nullptr) {
            files << shell::AppPath + QLatin1String(row->background);
            state = row->snapshot.words;
        }
        for (const lessons::PictureLoad& l : lessons::contactPictureLoads(state, boxes))
            files << l.file;
        return files;
    };
    circuitState = start;
    switchState = lessons::InPlus;
    return s;
}

std::unique_ptr<Scheme> fivewireScheme() {
    using namespace fivewire;
    return schemeFor<Lesson, LessonControls, BoxCount>(Boxes, Stages, CircuitState, SwitchState,
                                                       InitialState.words);
}

// twowire has no initial state: its redraw row draws the end of the throw
// to plus.
std::unique_ptr<Scheme> twowireScheme() {
    using namespace twowire;
    return schemeFor<Lesson, LessonControls, BoxCount>(
        Boxes, Steps, CircuitState, SwitchState, lessons::findStage(Steps, 2, 7)->snapshot.words);
}

struct LessonEntry {
    const char* name;
    std::unique_ptr<Scheme> (*make)();
    QStringList pictures;    // every element picture literal
    QStringList backgrounds; // the stage backgrounds
};

QStringList backgrounds(std::span<const lessons::StageRow> stages) {
    QStringList out;
    for (const lessons::StageRow& row : stages)
        out << QString::fromLatin1(row.background);
    return out;
}

QList<LessonEntry> lessonEntries() {
    return {{"fivewire", &fivewireScheme, lessons::renderPictureLiterals(fivewire::Boxes),
             backgrounds(fivewire::Stages)},
            {"twowire", &twowireScheme, lessons::renderPictureLiterals(twowire::Boxes),
             backgrounds(twowire::Steps)}};
}

} // namespace

class BenchContactRedraw : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QString built; // LESSONS_BUILD_DIR, absolute
    QString clip;
    std::map<QString, std::unique_ptr<Scheme>> schemes;

    // One scheme per lesson for the whole run: a player torn down between
    // rows would go on working in its threads and weigh on the next row.
    Scheme& schemeOf(const QString& lesson) {
        std::unique_ptr<Scheme>& s = schemes[lesson];
        if (!s)
            for (const LessonEntry& e : lessonEntries())
                if (lesson == QLatin1String(e.name))
                    s = e.make();
        return *s;
    }

    static void rows() {
        QTest::addColumn<QString>("lesson");
        QTest::addColumn<int>("direction"); // 0: a redraw of the initial state alone
        QTest::addColumn<int>("stage");
        QTest::newRow("fivewire redraw, 22 loads") << "fivewire" << 0 << 0;
        QTest::newRow("fivewire stage 2_1: background + 26 loads") << "fivewire" << 2 << 1;
        QTest::newRow("fivewire stage 1_6: background + 28 loads") << "fivewire" << 1 << 6;
        QTest::newRow("twowire redraw, 28 loads") << "twowire" << 0 << 0;
        QTest::newRow("twowire step 2_4: background + 29 loads") << "twowire" << 2 << 4;
        QTest::newRow("twowire step 1_3: background + 27 loads") << "twowire" << 1 << 3;
    }

private slots:
    // The program folder of a lesson: its sample data beside the built
    // program, or the folder made here.
    void useLessonFolder(const QString& lesson) {
        shell::AppPath = built.isEmpty() ? dir.path() : built + "/bin/" + lesson;
        clip = shell::AppPath + lessons::PlusToMinusClip;
    }

    void initTestCase() {
        built = qEnvironmentVariable("LESSONS_BUILD_DIR");
        if (!built.isEmpty()) {
            built = QDir(built).absolutePath();
            for (const char* lesson : {"fivewire", "twowire"})
                QVERIFY2(QDir(built + "/bin/" + lesson + "/data").exists(),
                         "no sample data beside the lesson");
            return;
        }
        QVERIFY(dir.isValid());
        shell::AppPath = dir.path();
        QVERIFY2(testdata::writeClip(dir.path() + "/data/avi/plus to minus.avi", {320, 240}, 8, 15),
                 "ffmpeg makes the clip the player holds");
        QVERIFY(QFile::copy(dir.path() + "/data/avi/plus to minus.avi",
                            dir.path() + "/data/avi/minus to plus.avi"));
        int i = 0;
        for (const LessonEntry& e : lessonEntries()) {
            for (const QString& literal : e.pictures) {
                // Contact and lamp sizes as the designs give them, more or less.
                writePicture(fileOf(dir.path(), literal),
                             twips::size(420 + (i * 45) % 180, 330 + (i * 30) % 135));
                ++i;
            }
            for (const QString& literal : e.backgrounds)
                writePicture(fileOf(dir.path(), literal), twips::size(15135, 9000));
        }
    }

    void cleanupTestCase() { schemes.clear(); }

    void redrawWithPictureBoxes_data() { rows(); }
    void redrawWithPictureBoxes() {
        QFETCH(QString, lesson);
        QFETCH(int, direction);
        QFETCH(int, stage);
        useLessonFolder(lesson);
        Scheme* scheme = &schemeOf(lesson);
        scheme->holdClip(clip);
        if (direction > 0) {
            QBENCHMARK {
                scheme->step(direction, stage);
            }
        } else {
            QBENCHMARK {
                scheme->redraw();
            }
        }
        // The pictures really arrived, and the player kept its clip.
        for (PictureBox* box : scheme->boxes)
            QVERIFY(box->hasPicture());
        QCOMPARE(scheme->mp1.ClipFile(), clip);
    }

    // The stage after the clip stage, while its clip still plays and once
    // it has played to its end: the redraw rewinds the clip the player
    // holds, the one case where the rewind has work to do.  Next to it, the
    // same stage with the clip at its start, and the decode of its files.
    void stageAfterTheClip_data() {
        QTest::addColumn<int>("wait"); // ms the clip plays before the stage; -1: to its end
        QTest::newRow("clip at its start") << 0;
        QTest::newRow("clip playing") << 500;
        QTest::newRow("clip played to its end") << -1;
    }
    void stageAfterTheClip() {
        QFETCH(int, wait);
        useLessonFolder("fivewire");
        Scheme& scheme = schemeOf("fivewire");
        QStringList paths;
        for (const QString& file : scheme.filesOf(2, 6))
            paths << datapath::resolve(file);
        // As in the throw to plus: the clip stays the one the redraw wants.
        fivewire::SwitchState = fivewire::InMinus;
        QList<qint64> stage, decode;
        QElapsedTimer t;
        for (int run = 0; run < (wait < 0 ? 5 : 11); ++run) {
            scheme.step(2, 5); // loads and plays "minus to plus.avi"
            if (wait == 0)
                scheme.mp1.StopClip();
            if (wait > 0)
                bench::settle(wait);
            if (wait < 0)
                QVERIFY(bench::spin(
                    [&] {
                        return scheme.mp1.mediaPlayer()->mediaStatus() == QMediaPlayer::EndOfMedia;
                    },
                    20000));
            if (wait == 0) {
                bench::settle(300);
                scheme.mp1.setClipPosition(0);
                bench::settle(300);
            }
            t.start();
            scheme.step(2, 6);
            stage << t.nsecsElapsed();
            QCOMPARE(scheme.mp1.ClipPosition(), 0.0);
            t.start();
            for (const QString& path : paths)
                QImageReader(path).read();
            decode << t.nsecsElapsed();
            bench::settle(100);
        }
        fivewire::SwitchState = fivewire::InPlus;
        qInfo().noquote() << "stage 2_6:" << bench::summary(stage);
        qInfo().noquote() << "decoding its files alone:" << bench::summary(decode);
    }

    void resolveOnly_data() { rows(); }
    void resolveOnly() {
        QFETCH(QString, lesson);
        QFETCH(int, direction);
        QFETCH(int, stage);
        useLessonFolder(lesson);
        const QStringList literals = schemeOf(lesson).filesOf(direction, stage);
        qint64 n = 0;
        QBENCHMARK {
            for (const QString& l : literals)
                n += datapath::resolve(l).size();
        }
        QVERIFY(n > 0);
    }

    void decodeOnly_data() { rows(); }
    void decodeOnly() { decode(false); }

    // The same, each picture also made ready for the screen, as a picture
    // box must: an 8-bit bitmap becomes 32-bit, which costs about as much
    // again as decoding it.
    void decodeForTheScreen_data() { rows(); }
    void decodeForTheScreen() { decode(true); }

private:
    void decode(bool forScreen) {
        QFETCH(QString, lesson);
        QFETCH(int, direction);
        QFETCH(int, stage);
        useLessonFolder(lesson);
        QStringList paths;
        for (const QString& file : schemeOf(lesson).filesOf(direction, stage))
            paths << datapath::resolve(file);
        qint64 pixels = 0;
        QBENCHMARK {
            for (const QString& path : paths) {
                QImageReader reader(path);
                if (forScreen)
                    pixels += QPixmap::fromImage(reader.read()).width();
                else
                    pixels += reader.read().width();
            }
        }
        QVERIFY(pixels > 0);
    }
};

QTEST_MAIN(BenchContactRedraw)
#include "bench_contact_redraw.moc"
