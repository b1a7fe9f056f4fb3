// humpswitch's data folder as the build leaves it beside the program: every
// file the program opens is there under the name it opens (the names come
// from the same constants and tables the program uses), nothing else is, and
// each file is what its reader needs.
#include "DataFolderCheck.h"
#include "lessons/humpswitch/Tables.h"
#include "lessons/humpswitch/WindowFiles.h"
#include "platform/QtSoundDevice.h"
#include "platform/QtVideoPlayer.h"
#include "platform/core/DataPath.h"
#include "shell/core/Countdown.h"
#include "shell/core/DataFiles.h"
#include "shell/core/QuestionBank.h"
#include "shell/core/Startup.h"

#include <QDirIterator>
#include <QImageReader>
#include <QMediaPlayer>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QTest>
#include <QtEndian>

namespace hs = humpswitch;
namespace f = shell::files;
using namespace sampledatacheck;

namespace {

// The 16-bit samples of a PCM WAV file.
QList<qint16> wavSamples(const QByteArray& wav) {
    QList<qint16> out;
    qsizetype at = 12;
    while (at + 8 <= wav.size()) {
        const quint32 size = qFromLittleEndian<quint32>(wav.constData() + at + 4);
        if (wav.mid(at, 4) == "data") {
            for (qsizetype i = at + 8; i + 1 < at + 8 + qsizetype(size) && i + 1 < wav.size();
                 i += 2)
                out << qFromLittleEndian<qint16>(wav.constData() + i);
            break;
        }
        at += 8 + size + (size & 1);
    }
    return out;
}

// Pixels that are not white: the ink of a drawing on white.
QList<QPoint> ink(const QImage& img) {
    QList<QPoint> out;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if ((img.pixel(x, y) & 0xffffff) != 0xffffff)
                out << QPoint(x, y);
    return out;
}

} // namespace

class TestSampleDataHumpswitch : public QObject {
    Q_OBJECT
    QString appPath;
    QString path(const QString& literal) const { return datapath::resolve(appPath + literal); }
    QImage picture(const QString& literal) const {
        QImageReader reader(path(literal));
        return reader.read().convertToFormat(QImage::Format_RGB32);
    }

    // Every file humpswitch opens, as the literal it opens it by.
    QStringList openedLiterals() const {
        QStringList out = shellLiterals();
        // The lesson's own.
        out << hs::ContactPictureLiterals();
        for (const hs::StepInfo& s : hs::AllSteps())
            out << s.background << s.page;
        out << lit(hs::PlusToMinusClip) << lit(hs::MinusToPlusClip);
        for (const char* w : {hs::files::BaseSchematic, hs::files::AnalysisPage,
                              hs::files::StudyPage, hs::files::Photo1, hs::files::Photo2})
            out << lit(w);
        return out;
    }

private slots:
    void initTestCase() {
        appPath = qEnvironmentVariable("LESSONS_BUILD_DIR") + QStringLiteral("/bin/humpswitch");
        QVERIFY2(QDir(appPath + "/data").exists(), qPrintable(appPath));
        shell::AppPath = appPath;
        shell::OpenBank();
    }

    void folderHoldsExactlyWhatTheProgramOpens() {
        QSet<QString> expected;
        for (const QString& literal : openedLiterals()) {
            const QFileInfo file(path(literal));
            QVERIFY2(file.isFile(), qPrintable(literal));
            expected.insert(file.canonicalFilePath());
        }
        const QSet<QString> onDisk = filesUnder(appPath + "/data");
        const QSet<QString> stray = onDisk - expected;
        QVERIFY2(stray.isEmpty(), qPrintable(QStringList(stray.cbegin(), stray.cend()).join(", ")));
        QCOMPARE(onDisk.size(), expected.size());
    }

    // Folders spelled two ways would be two folders here but one for the
    // programs, which match names without regard to case.
    void oneSpellingPerName() {
        QDirIterator it(appPath + "/data", QDir::Dirs | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        QStringList folders{appPath + "/data"};
        while (it.hasNext())
            folders << it.next();
        for (const QString& folder : folders) {
            QSet<QString> names;
            for (const QString& entry :
                 QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
                QVERIFY2(!names.contains(entry.toLower()), qPrintable(folder + "/" + entry));
        }
    }

    void folderStaysUnderTenMegabytes() {
        qint64 total = 0;
        QDirIterator it(appPath + "/data", QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            total += QFileInfo(it.next()).size();
        qInfo("data folder: %lld bytes", total);
        QVERIFY(total < 10 * 1024 * 1024);
    }

    void bankLoadsEighteenQuestionsWithCyrillicIntact() {
        // The bank file is the repository's UTF-8 text in Windows-1251.
        const QByteArray file = readAll(path(lit(f::BankFolder) + lit(f::BankName)));
        QString source = QString::fromUtf8(readAll(qEnvironmentVariable("LESSONS_SOURCE_DIR") +
                                                   "/sampledata/humpswitch/bank.txt"));
        QVERIFY(!source.isEmpty());
        source.replace("\n", "\r\n");
        QCOMPARE(fromCp1251(file), source);

        const shell::QuestionBank& bank = shell::Bank;
        QCOMPARE(bank.LastQuestion + 1, 18);
        QCOMPARE(bank.TestName,
                 QStringLiteral("Схема управления горочной стрелкой с блоком СГ-76М"));
        const QRegularExpression cyrillic("[А-яЁё]");
        int pictures = 0;
        for (int i = 0; i < 18; ++i) {
            const shell::QuestionRecord& r = bank.Slots[i];
            QVERIFY2(r.Vop.contains(cyrillic), qPrintable(r.Vop));
            QVERIFY(r.TemaName.contains(cyrillic));
            QVERIFY2(r.Good >= 1 && r.Good <= 5, qPrintable(r.Vop));
            for (int j = 1; j <= 5; ++j)
                QVERIFY2(!r.Otv(j).isEmpty(), qPrintable(r.Vop));
            // The right answer after the shuffle is the one flagged in the source.
            QVERIFY2(source.contains("\r\n1" + r.Otv(r.Good) + "\r\n"), qPrintable(r.Vop));
            pictures += r.Ris.isEmpty() ? 0 : 1;
        }
        QVERIFY(pictures >= 2);
    }

    // Titles the bank quotes are the lesson's own, so its right answers
    // follow from what the lesson shows.
    void bankQuotesTheLessonsTitles() {
        QStringList titles;
        for (const QString& t : hs::ModeTitles())
            titles << t.trimmed();
        for (const hs::StepInfo& s : hs::AllSteps())
            titles << s.title.trimmed();
        QString text = fromCp1251(readAll(path(lit(f::BankFolder) + lit(f::BankName))));
        text = text.mid(text.indexOf("\r\nstart\r\n")); // the records, not the comment before them
        QRegularExpressionMatchIterator it = QRegularExpression("«([^»]*)»").globalMatch(text);
        int quoted = 0;
        while (it.hasNext()) {
            const QString q = it.next().captured(1);
            if (q == QLatin1String("СГ-76М"))
                continue; // the unit, not a title
            QVERIFY2(titles.contains(q), qPrintable(q));
            ++quoted;
        }
        QVERIFY(quoted >= 10);
    }

    void timeLimitIsOneMinute() {
        shell::Countdown c;
        c.LoadTimeLimit();
        QCOMPARE(c.TimeLine, QStringLiteral("1"));
        QCOMPARE(c.TimeMin, qint16(0));
        QVERIFY(!c.unlimited());
    }

    // Every .bmp is a Windows bitmap (the readers decide by content, but a
    // lesson's pictures are bitmaps), every .jpg picture a JPEG.
    void picturesAreWhatTheirNamesSay() {
        QDirIterator it(appPath + "/data", {"*.bmp", "*.jpg"}, QDir::Files,
                        QDirIterator::Subdirectories);
        int count = 0;
        while (it.hasNext()) {
            const QString file = it.next();
            if (file.endsWith("n5.jpg") || file.endsWith("16.jpg"))
                continue; // text files with a picture's name
            QImageReader reader(file);
            reader.setDecideFormatFromContent(true);
            const QByteArray format = file.endsWith(".bmp") ? "bmp" : "jpeg";
            QCOMPARE(reader.format(), format);
            QVERIFY2(!reader.read().isNull(), qPrintable(file));
            ++count;
        }
        QVERIFY(count > 84 + 42);
    }

    void schematicsFillThePictureBox() {
        QSet<QByteArray> distinct;
        QStringList backgrounds{lit(hs::files::BaseSchematic)};
        for (const hs::StepInfo& s : hs::AllSteps())
            backgrounds << s.background;
        for (const QString& b : backgrounds) {
            QCOMPARE(picture(b).size(), QSize(10335 / 15, 10500 / 15));
            distinct.insert(readAll(path(b)));
        }
        QCOMPARE(distinct.size(), backgrounds.size()); // each names its own step
    }

    void contactPictures_data() {
        QTest::addColumn<int>("box");
        for (int b = 0; b < hs::BoxCount; ++b)
            QTest::newRow(hs::Boxes[b].box) << b;
    }

    // The two states of a box look like a closed and an open contact, its
    // highlighted pictures are the same drawings in red, and all its
    // pictures have one size, so the box keeps its place on the schematic.
    void contactPictures() {
        QFETCH(int, box);
        const hs::BoxRow& row = hs::Boxes[box];
        const QImage s1 = picture(hs::ContactLiteral(row.state1));
        const QImage not1 = picture(hs::ContactLiteral(row.stateNot1));
        QVERIFY(!s1.isNull() && !not1.isNull());
        QCOMPARE(not1.size(), s1.size());
        int differ = 0;
        for (int y = 0; y < s1.height(); ++y)
            for (int x = 0; x < s1.width(); ++x)
                differ += s1.pixel(x, y) != not1.pixel(x, y) ? 1 : 0;
        QVERIFY2(differ >= 20, qPrintable(QString::number(differ)));

        const std::pair<const char*, QImage> pairs[] = {{row.highlighted1, s1},
                                                        {row.highlightedNot1, not1}};
        for (const auto& [name, plain] : pairs) {
            if (!name)
                continue;
            const QImage red = picture(hs::ContactLiteral(name));
            QCOMPARE(red.size(), s1.size());
            QCOMPARE(ink(red), ink(plain));
            for (const QPoint& p : ink(red)) {
                const QColor r = red.pixelColor(p), k = plain.pixelColor(p);
                QVERIFY(r.red() > r.green() && r.green() == r.blue());
                QVERIFY(k.red() == k.green() && k.green() == k.blue());
            }
        }
    }

    void pagesCarryTheirCharset() {
        QDirIterator it(appPath + "/data", {"*.htm"}, QDir::Files, QDirIterator::Subdirectories);
        int count = 0;
        while (it.hasNext()) {
            const QByteArray page = readAll(it.next());
            QVERIFY(page.contains("charset=windows-1251"));
            QVERIFY(fromCp1251(page).contains(QRegularExpression("[А-яЁё]{4}")));
            ++count;
        }
        QCOMPARE(count, 41 + 4);
    }

    void stepPagesNameStepModeAndCurrentPath() {
        const QStringList modes = hs::ModeTitles();
        const QList<hs::BoxInfo> boxes = hs::AllBoxes();
        for (const hs::StepInfo& s : hs::AllSteps()) {
            const QString page = fromCp1251(readAll(path(s.page)));
            const QString where = QStringLiteral("%1.%2").arg(s.mode).arg(s.step);
            QVERIFY2(page.contains(s.title.trimmed().toHtmlEscaped()), qPrintable(where));
            QVERIFY2(page.contains(modes.at(s.mode - 1).trimmed().toHtmlEscaped()),
                     qPrintable(where));
            for (const QString& lit : hs::HighlightedBoxes(s.snapshot))
                QVERIFY2(page.contains(lit == QLatin1String("HANDL1")
                                           ? QStringLiteral("рукоятка стрелки")
                                           : lit),
                         qPrintable(where + " " + lit));
            QVERIFY2(!page.contains("HANDL"), qPrintable(where));
            // Boxes off the current path are not named.
            for (const hs::BoxInfo& b : boxes)
                if (!hs::HighlightedBoxes(s.snapshot).contains(b.name))
                    QVERIFY2(!page.contains(b.name + ",") && !page.contains(b.name + ")"),
                             qPrintable(where + " " + b.name));
        }
    }

    void soundsAreShortAndDistinct() {
        QSet<QByteArray> distinct;
        for (const char* w : {f::MoveWav, f::CloseWav, f::PickWav, f::LaughWav, f::ApplaudWav,
                              f::TickWav, f::ExitTestWav, f::PauseTuneWav, f::PauseEndWav}) {
            const double seconds = QtSoundDevice::wavSeconds(path(lit(w)));
            QVERIFY2(seconds > 0.03 && seconds <= 2.5, w);
            distinct.insert(readAll(path(lit(w))));
        }
        QCOMPARE(distinct.size(), 9);
        // The handle's throw waits for this sound to end.
        QVERIFY(QtSoundDevice::wavSeconds(path(lit(f::MoveWav))) <= 0.7);
    }

    // The pause tune repeats until the pause ends: it starts and ends in
    // silence, so the joint does not click.
    void pauseTuneLoopsCleanly() {
        const QList<qint16> s = wavSamples(readAll(path(lit(f::PauseTuneWav))));
        QVERIFY(s.size() > 22050);
        int peak = 0;
        for (qint16 v : s)
            peak = std::max(peak, qAbs(int(v)));
        QVERIFY(peak > 5000);
        // Half a millisecond on either side of the joint stays near silence.
        for (int i = 0; i < 11; ++i) {
            QVERIFY2(qAbs(s.at(i)) < peak / 10, qPrintable(QString::number(s.at(i))));
            QVERIFY2(qAbs(s.at(s.size() - 1 - i)) < peak / 10,
                     qPrintable(QString::number(s.at(s.size() - 1 - i))));
        }
    }

    void photosAreTwoSizes() {
        const QImage one = picture(lit(hs::files::Photo1));
        const QImage two = picture(lit(hs::files::Photo2));
        QVERIFY(!one.isNull() && !two.isNull());
        QVERIFY(one.size() != two.size());
    }

    void clipsPlay_data() {
        QTest::addColumn<QString>("clip");
        QTest::newRow("plus to minus") << lit(hs::PlusToMinusClip);
        QTest::newRow("minus to plus") << lit(hs::MinusToPlusClip);
    }

    void clipsPlay() {
        QFETCH(QString, clip);
        QtVideoPlayer player;
        player.resize(133, 200);
        player.setClipFile(appPath + clip);
        QTRY_VERIFY_WITH_TIMEOUT(player.mediaPlayer()->mediaStatus() == QMediaPlayer::LoadedMedia ||
                                     player.mediaPlayer()->error() != QMediaPlayer::NoError,
                                 20000);
        QCOMPARE(player.mediaPlayer()->error(), QMediaPlayer::NoError);
        QVERIFY(player.mediaPlayer()->duration() >= 3000);
        player.PlayClip();
        QTRY_VERIFY_WITH_TIMEOUT(player.framesShown() > 5, 20000);
        QVERIFY(!player.lastFrame().isNull());
        player.StopClip();
    }
};

QTEST_MAIN(TestSampleDataHumpswitch)
#include "tst_sampledata_humpswitch.moc"
