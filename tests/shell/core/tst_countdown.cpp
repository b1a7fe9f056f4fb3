#include "shell/core/Countdown.h"
#include "shell/core/Startup.h"
#include "shell/core/TestRun.h"

#include "support/Fakes.h"
#include "support/TestData.h"

#include <QTemporaryDir>
#include <QTest>
#include <optional>

using namespace shell;

namespace {

int beeps = 0;
void countBeep() {
    ++beeps;
}

using FileBytes = std::optional<QByteArray>;

// What the display reads with `remaining` seconds left, once the countdown
// has begun to move (the first display reads (m - 1):60 instead of m:00).
QString display(int remaining) {
    return QStringLiteral("%1:%2").arg(remaining / 60).arg(remaining % 60, 2, 10, QLatin1Char('0'));
}

int tickSounds(const RecordingSoundDevice& device) {
    return int(device.files().filter("tuk-tuk.wav").size());
}

} // namespace

Q_DECLARE_METATYPE(FileBytes)

class TestCountdown : public QObject {
    Q_OBJECT
    InstalledSound<RecordingSoundDevice>* sound = nullptr;

private slots:
    void init() {
        ResetTestEngine();
        AppPath = "/p";
        SoundOn = true;
        beeps = 0;
        systembeep::install(&countBeep);
        sound = new InstalledSound<RecordingSoundDevice>;
    }
    void cleanup() {
        delete sound;
        systembeep::install(nullptr);
        SoundOn = false;
    }

    void readingTheLimit_data() {
        QTest::addColumn<FileBytes>("file");
        QTest::addColumn<int>("timeMin");
        QTest::addColumn<bool>("unlimited");
        QTest::newRow("missing file") << FileBytes() << 0 << false;
        QTest::newRow("1") << FileBytes("1\r\n") << 0 << false;
        QTest::newRow("blanks, then text") << FileBytes("  3 минуты \r\n7") << 2 << false;
        QTest::newRow("2.5 to even") << FileBytes("2.5") << 1 << false;
        QTest::newRow("3.5 to even") << FileBytes("3.5\r\n") << 3 << false;
        QTest::newRow("2.51 up") << FileBytes("2.51") << 2 << false;
        QTest::newRow("8.5 to even") << FileBytes("8.5") << 7 << false;
        QTest::newRow("9") << FileBytes("9\r\n") << 8 << true;
        QTest::newRow("9.4 rounds to 9") << FileBytes("9.4") << 8 << true;
        QTest::newRow("9.5 rounds to 10") << FileBytes("9.5") << 9 << false;
        QTest::newRow("10") << FileBytes("10") << 9 << false;
        QTest::newRow("0") << FileBytes("0") << 0 << false;
        QTest::newRow("0.4") << FileBytes("0.4") << 0 << false;
        QTest::newRow("negative") << FileBytes("-3") << 0 << false;
        QTest::newRow("no number") << FileBytes("abc") << 0 << false;
        QTest::newRow("blanks only") << FileBytes("   ") << 0 << false;
        QTest::newRow("decimal comma stops the number") << FileBytes("2,9") << 1 << false;
        QTest::newRow("too large for 16 bits")
            << FileBytes("99999999999999999999") << 32766 << false;
        QTest::newRow("largest 16-bit value") << FileBytes("32767") << 32766 << false;
    }
    void readingTheLimit() {
        QFETCH(FileBytes, file);
        QFETCH(int, timeMin);
        QFETCH(bool, unlimited);
        Countdown c;
        c.LoadTimeLimitFrom(file);
        QCOMPARE(int(c.TimeMin), timeMin);
        QCOMPARE(c.TimeTens, qint16(6));
        QCOMPARE(c.TimeUnits, qint16(0));
        QCOMPARE(c.unlimited(), unlimited);
        QCOMPARE(c.visible(), !unlimited);
        c.ShowLimit();
        QCOMPARE(c.text(), QString::number(timeMin) + ":00");
        QVERIFY(!c.timerOn());
    }

    // m minutes: (m - 1):60, (m - 1):59 ... 0:00, one step a second; the tick
    // sound at 0:04; the next tick beeps and submits.
    void countsDownToTheTimeOut_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("minutes");
        QTest::newRow("1") << QByteArray("1") << 1;
        QTest::newRow("2.5") << QByteArray("2.5") << 2;
        QTest::newRow("3.5") << QByteArray("3.5") << 4;
        QTest::newRow("10 passes 8:00") << QByteArray("10") << 10;
        QTest::newRow("0 as one minute") << QByteArray("0") << 1;
    }
    void countsDownToTheTimeOut() {
        QFETCH(QByteArray, file);
        QFETCH(int, minutes);
        Countdown c;
        c.LoadTimeLimitFrom(file);
        c.Start();
        QCOMPARE(c.text(), QString::number(minutes - 1) + ":60");
        QVERIFY(c.timerOn());
        QCOMPARE(Countdown::IntervalMs, 1000);

        const int limit = 60 * minutes;
        for (int t = 1; t <= limit; ++t) {
            QVERIFY2(!c.Tick(), qPrintable(QString::number(t)));
            QCOMPARE(c.text(), display(limit - t));
            QVERIFY(c.visible());
            QCOMPARE(tickSounds(sound->device), limit - t <= 4 ? 1 : 0);
        }
        QCOMPARE(beeps, 0);
        QVERIFY(c.Tick()); // the time-out
        QCOMPARE(c.text(), QString("0:00"));
        QCOMPARE(beeps, 1);
        QVERIFY(!c.timerOn());
        QCOMPARE(int(Run.ElapsedSeconds), limit + 1);
        QVERIFY(!c.Tick()); // the timer is off
        QCOMPARE(beeps, 1);
    }

    void tickSoundFollowsTheSoundFlag() {
        SoundOn = false;
        Countdown c;
        c.LoadTimeLimitFrom(QByteArray("1"));
        c.Start();
        for (int t = 0; t < 61; ++t)
            c.Tick();
        QCOMPARE(tickSounds(sound->device), 0);
        QCOMPARE(beeps, 1);
    }

    void nineMeansNoLimit() {
        Countdown c;
        c.LoadTimeLimitFrom(QByteArray("9"));
        QVERIFY(!c.visible());
        c.Start();
        for (int t = 0; t < 10 * 60; ++t)
            QVERIFY(!c.Tick());
        QVERIFY(!c.visible());
        QVERIFY(c.timerOn());
        QCOMPARE(Run.ElapsedSeconds, qint16(600));
        QCOMPARE(beeps, 0);
        QCOMPARE(tickSounds(sound->device), 0);
    }

    // An empty first line gives one minute and leaves the display as it
    // was until the next tick shows it.
    void emptyFirstLineKeepsTheDisplayUntilTheNextTick() {
        Countdown c;
        c.LoadTimeLimitFrom(QByteArray("9"));
        c.LoadTimeLimitFrom(QByteArray("\r\n5"));
        QCOMPARE(c.TimeMin, qint16(0));
        QVERIFY(c.TimeLine.isEmpty());
        QVERIFY(!c.visible());
        c.Start();
        c.Tick();
        QVERIFY(c.visible());
        QCOMPARE(c.text(), QString("0:59"));
    }

    void aPauseStopsTheCount() {
        Countdown c;
        c.LoadTimeLimitFrom(QByteArray("1"));
        c.Start();
        c.Tick();
        c.Stop();
        c.Tick(); // a stopped timer delivers nothing
        QCOMPARE(Run.ElapsedSeconds, qint16(1));
        c.Resume();
        c.Tick();
        QCOMPARE(c.text(), QString("0:58"));
        QCOMPARE(Run.ElapsedSeconds, qint16(2));
    }

    void elapsedSecondsStopAtTheTop() {
        Run.ElapsedSeconds = 32765;
        Countdown c;
        c.LoadTimeLimitFrom(QByteArray("9"));
        c.Start();
        for (int t = 0; t < 5; ++t)
            c.Tick();
        QCOMPARE(Run.ElapsedSeconds, qint16(32767));
    }

    void eachQuestionStartsAfresh() {
        Countdown c;
        c.LoadTimeLimitFrom(QByteArray("2"));
        c.Start();
        for (int t = 0; t < 75; ++t)
            c.Tick();
        QCOMPARE(c.text(), QString("0:45"));
        c.LoadTimeLimitFrom(QByteArray("2"));
        c.Start();
        QCOMPARE(c.text(), QString("1:60"));
        c.Tick();
        QCOMPARE(c.text(), QString("1:59"));
    }

    void readsTheFileBesideTheProgram() {
        QTemporaryDir dir;
        AppPath = dir.path();
        Countdown c;
        c.LoadTimeLimit();
        QCOMPARE(c.TimeMin, qint16(0)); // no file yet
        testdata::write(dir.path(), "Data/JPG/16.JPG", "4\r\n9\r\n");
        c.LoadTimeLimit();
        QCOMPARE(c.TimeLine, QString("4"));
        QCOMPARE(c.TimeMin, qint16(3));
        testdata::write(dir.path(), "Data/JPG/16.JPG", testdata::cp1251("3 мин\r\n"));
        c.LoadTimeLimit();
        QCOMPARE(c.TimeLine, QString("3 мин"));
        QCOMPARE(c.TimeMin, qint16(2));
        // Only the first line is read, however long the rest.
        testdata::write(dir.path(), "Data/JPG/16.JPG", "5\n" + QByteArray(100000, '7'));
        c.LoadTimeLimit();
        QCOMPARE(c.TimeLine, QString("5"));
    }

    // Whatever is not a regular file in the place of the file gives one
    // minute, as a missing file does.
    void unusableTimeLimitFileGivesOneMinute_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("named pipe") << "fifo";
        QTest::newRow("link to a device") << "device";
    }
    void unusableTimeLimitFileGivesOneMinute() {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        AppPath = dir.path();
        QVERIFY(testdata::plant(dir.path(), "data/jpg/16.jpg", kind));
        Countdown c;
        c.TimeMin = 5;
        c.LoadTimeLimit();
        QCOMPARE(c.TimeMin, qint16(0));
        QVERIFY(c.visible());
    }
};

QTEST_GUILESS_MAIN(TestCountdown)
#include "tst_countdown.moc"
