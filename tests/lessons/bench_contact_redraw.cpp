// What a contact-layout lesson's redraw and stages cost with real picture
// files (fivewire and twowire): the schematic and its element pictures in
// real picture boxes, and the real player holding the loaded clip (fivewire
// rewinds it on every redraw, twowire leaves it).  Next to it, the time of merely decoding the same
// files.
//
// Not part of the default test run (label "benchmark").  For medians:
//   QT_QPA_PLATFORM=offscreen build/tests/bench_contact_redraw -median 21
// and for instruction counts, steadier on a busy machine, add -callgrind
// (the player's pipeline threads are left out of those).
#include "lessons/fivewire/Lesson.h"
#include "lessons/twowire/Lesson.h"
#include "platform/PictureBox.h"
#include "platform/QtVideoPlayer.h"
#include "platform/Twips.h"
#include "platform/core/DataPath.h"
#include "shell/core/Startup.h"

#include "support/Fakes.h"

#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QMediaPlayer>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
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
    void initTestCase() {
        QVERIFY(dir.isValid());
        shell::AppPath = dir.path();
        const QString ffmpeg = QStandardPaths::findExecutable("ffmpeg");
        if (ffmpeg.isEmpty())
            QSKIP("ffmpeg is needed to make the clip the player holds");
        QDir().mkpath(dir.path() + "/data/avi");
        QProcess p;
        p.start(ffmpeg, {"-v", "error", "-y", "-f", "lavfi", "-i",
                         "testsrc=size=320x240:rate=15:duration=8", "-c:v", "mjpeg", "-q:v", "5",
                         dir.path() + "/data/avi/plus to minus.avi"});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 0);
        clip = dir.path() + lessons::PlusToMinusClip;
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

    void resolveOnly_data() { rows(); }
    void resolveOnly() {
        QFETCH(QString, lesson);
        QFETCH(int, direction);
        QFETCH(int, stage);
        const QStringList literals = schemeOf(lesson).filesOf(direction, stage);
        qint64 n = 0;
        QBENCHMARK {
            for (const QString& l : literals)
                n += datapath::resolve(l).size();
        }
        QVERIFY(n > 0);
    }

    void decodeOnly_data() { rows(); }
    void decodeOnly() {
        QFETCH(QString, lesson);
        QFETCH(int, direction);
        QFETCH(int, stage);
        QStringList paths;
        for (const QString& file : schemeOf(lesson).filesOf(direction, stage))
            paths << datapath::resolve(file);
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

QTEST_MAIN(BenchContactRedraw)
#include "bench_contact_redraw.moc"
