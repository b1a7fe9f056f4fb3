// The video player and the sound device on the real Qt Multimedia backend.
// The clip is made here with ffmpeg (MJPEG in AVI, as the course's clips, at
// the size of the sample data's);
// the sounds play through the PulseAudio server that ctest's fixture
// "sound_server" provides (a null sink when no other server answers).
#include "platform/QtSoundDevice.h"
#include "platform/QtVideoPlayer.h"
#include "platform/core/WavHeader.h"

#include "support/TestData.h"

#include <QElapsedTimer>
#include <QMediaPlayer>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace {
int beeps = 0;

// A WAV file with a little-endian field of its header changed.
QByteArray patched(QByteArray wav, int at, quint32 value, int bytes = 4) {
    for (int i = 0; i < bytes; ++i)
        wav[at + i] = char((value >> (8 * i)) & 0xFF);
    return wav;
}
// Offsets in the header of testdata::toneWav.
constexpr int FmtSizeAt = 16, TagAt = 20, SampleRateAt = 24, ByteRateAt = 28, BlockAlignAt = 32,
              DataSizeAt = 40;
} // namespace

class TestMedia : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QString appPath;

    // From the play just asked for: the picture moves on, frames keep
    // coming and the position passes 1 s.
    static void verifyClipRuns(QtVideoPlayer& player) {
        const int framesAtPlay = player.framesShown();
        const QImage atPlay = player.lastFrame();
        double furthest = 0;
        QTRY_VERIFY_WITH_TIMEOUT((furthest = std::max(furthest, player.ClipPosition())) > 1.0,
                                 10000);
        QVERIFY2(player.framesShown() >= framesAtPlay + 8,
                 qPrintable(QString("%1 frames").arg(player.framesShown() - framesAtPlay)));
        QVERIFY(!player.lastFrame().isNull());
        QVERIFY(player.lastFrame() != atPlay);
    }

private slots:
    void initTestCase() {
        QVERIFY(dir.isValid());
        appPath = dir.path() + "/prog";
        QDir().mkpath(appPath + "/data/avi");
        QDir().mkpath(appPath + "/data/wav");
        QVERIFY2(testdata::writeClip(appPath + "/data/avi/plus to minus.avi", {240, 360}, 2),
                 "ffmpeg makes the test clip");
        for (const char* other : {"minus to plus.avi", "third.avi"})
            QVERIFY(QFile::copy(appPath + "/data/avi/plus to minus.avi",
                                appPath + "/data/avi/" + other));
        testdata::write(appPath, "data/wav/short.wav", testdata::toneWav(0.3));
        testdata::write(appPath, "data/wav/long.wav", testdata::toneWav(3.0));
        systembeep::install([] { ++beeps; });
    }

    void clipFileReadsBackTheStringAssigned() {
        QtVideoPlayer player;
        const QString literal = appPath + "\\data\\AVI\\plus to minus.avi";
        player.setClipFile(literal);
        QCOMPARE(player.ClipFile(), literal);
        player.setClipFile(QString());
        QCOMPARE(player.ClipFile(), QString());
        QVERIFY(player.mediaPlayer()->source().isEmpty());
    }

    void placeAndSizeReadBackInTwips() {
        QtVideoPlayer player;
        player.setLeft(10440);
        player.setTop(5040);
        player.setHeight(3000);
        player.setWidth(2000);
        player.setHeight(player.Height() * 3);
        QCOMPARE(player.Height(), 9000.0);
        QCOMPARE(player.geometry(), QRect(696, 336, 133, 600));
    }

    void mjpegAviLoadsAndPlays() {
        QtVideoPlayer player;
        player.resize(160, 120);
        player.setClipFile(appPath + "\\data\\avi\\Plus To Minus.avi");
        QTRY_VERIFY_WITH_TIMEOUT(player.mediaPlayer()->mediaStatus() == QMediaPlayer::LoadedMedia ||
                                     player.mediaPlayer()->error() != QMediaPlayer::NoError,
                                 20000);
        QCOMPARE(player.mediaPlayer()->error(), QMediaPlayer::NoError);
        QVERIFY(player.mediaPlayer()->duration() > 1500);
        player.PlayClip();
        QTRY_VERIFY_WITH_TIMEOUT(player.framesShown() > 2, 20000);
        QVERIFY(!player.lastFrame().isNull());
        player.StopClip();
        QVERIFY(!player.isPlaying());
        player.setClipPosition(0);
        QTRY_COMPARE_WITH_TIMEOUT(player.mediaPlayer()->position(), qint64(0), 5000);
    }

    // A clip played and stopped again in one handler (to show its first
    // frame) never starts playing, but shows its first frame; a play on its
    // own starts when the handler returns.
    void playAndStopInOneHandler() {
        QtVideoPlayer player;
        player.resize(160, 120);
        player.setClipFile(appPath + "\\data\\avi\\plus to minus.avi");
        player.PlayClip();
        QVERIFY(player.isPlaying());
        player.StopClip();
        QVERIFY(!player.isPlaying());
        QTRY_VERIFY_WITH_TIMEOUT(player.framesShown() >= 1, 10000);
        QCOMPARE(player.mediaPlayer()->playbackState(), QMediaPlayer::PausedState);
        QCOMPARE(player.mediaPlayer()->position(), qint64(0));

        player.PlayClip();
        player.setClipFile(QString());
        QTest::qWait(100);
        QCOMPARE(player.mediaPlayer()->playbackState(), QMediaPlayer::StoppedState);

        player.setClipFile(appPath + "\\data\\avi\\plus to minus.avi");
        player.PlayClip();
        QVERIFY(player.mediaPlayer()->playbackState() != QMediaPlayer::PlayingState);
        QTRY_COMPARE(player.mediaPlayer()->playbackState(), QMediaPlayer::PlayingState);
    }

    // A clip loaded again after another one starts from its beginning, as a
    // fresh load would; the two clips of a lesson keep their pipelines, and
    // a third file takes the place of the one used longest ago.
    void clipsChangeWithoutLosingTheirStart() {
        QtVideoPlayer player;
        player.resize(160, 120);
        const QString a = appPath + "\\data\\avi\\plus to minus.avi";
        const QString b = appPath + "\\data\\avi\\minus to plus.avi";
        player.setClipFile(a);
        player.PlayClip();
        QTRY_VERIFY_WITH_TIMEOUT(player.ClipPosition() > 0.3, 20000);
        QMediaPlayer* first = player.mediaPlayer();

        player.setClipFile(b);
        QCOMPARE(player.ClipFile(), b);
        QVERIFY(player.mediaPlayer() != first);
        QVERIFY(first->playbackState() != QMediaPlayer::PlayingState);
        QTRY_VERIFY_WITH_TIMEOUT(player.framesShown() > 0 && !player.lastFrame().isNull(), 20000);

        player.setClipFile(a);
        QCOMPARE(player.mediaPlayer(), first);
        QCOMPARE(player.ClipPosition(), 0.0);
        QVERIFY(!player.isPlaying());
        QCOMPARE(player.pipelines(), std::size_t(2));
        player.PlayClip();
        QTRY_VERIFY_WITH_TIMEOUT(
            player.mediaPlayer()->playbackState() == QMediaPlayer::PlayingState, 10000);

        player.setClipFile(appPath + "\\data\\avi\\third.avi");
        QCOMPARE(player.pipelines(), QtVideoPlayer::MaxPipelines);
        player.setClipFile(a);
        QCOMPARE(player.mediaPlayer(), first);
    }

    // The calls the lessons make on the player up to a step that plays a
    // clip, in their order; after the play the clip must really run.
    // Under a display with OpenGL (ctest runs this table there too) the
    // first clip of a process used to stand still on its first frame.
    void clipPlaysWhenALessonPlaysIt_data() {
        QTest::addColumn<QString>("calls");
        // P, M: load "plus to minus" / "minus to plus"; 0: load nothing;
        // s: stop; r: rewind; p: play; w: the student reads the step (0.7 s).
        QTest::newRow("humpswitch: steps rewind, then the same clip plays")
            << "Ps w r w r w r w Pp";
        QTest::newRow("humpswitch: mode change, then a playing step") << "Ps w 0Pps r w Pp";
        QTest::newRow("humpswitch: throw to minus, fifth tick") << "Ms w r w Ps w w Pp";
        QTest::newRow("humpswitch: throw to plus, fifth tick") << "Ps w r w Ms w w Mp";
        QTest::newRow("fivewire: rewind on every redraw") << "Ps r w r w r w rPp";
        QTest::newRow("twowire: no rewinds") << "Ps w w Pp";
    }
    void clipPlaysWhenALessonPlaysIt() {
        QFETCH(QString, calls);
        QtVideoPlayer player;
        player.resize(160, 120);
        player.show();
        const QString p = appPath + "\\data\\avi\\plus to minus.avi";
        const QString m = appPath + "\\data\\avi\\minus to plus.avi";
        for (const QChar c : calls) {
            switch (c.unicode()) {
            case 'P':
                player.setClipFile(p);
                break;
            case 'M':
                player.setClipFile(m);
                break;
            case '0':
                player.setClipFile(QString());
                break;
            case 's':
                player.StopClip();
                break;
            case 'r':
                player.setClipPosition(0);
                break;
            case 'p':
                player.PlayClip();
                break;
            case 'w':
                QTest::qWait(700);
                break;
            default:
                break;
            }
        }
        verifyClipRuns(player);
    }

    // A clip whose pipeline failed (here: the file was damaged when it was
    // first loaded) plays once the file is sound, without a restart.
    void failedClipIsNotKept() {
        const QString name = appPath + "/data/avi/mended.avi";
        testdata::write(appPath, "data/avi/mended.avi", QByteArray(4096, 'x'));
        QtVideoPlayer player;
        player.resize(160, 120);
        player.show();
        player.setClipFile(name);
        QTRY_VERIFY_WITH_TIMEOUT(player.mediaPlayer()->error() != QMediaPlayer::NoError, 10000);
        QVERIFY(QFile::remove(name));
        QVERIFY(QFile::copy(appPath + "/data/avi/plus to minus.avi", name));
        player.setClipFile(appPath + "/data/avi/minus to plus.avi");
        player.setClipFile(name);
        player.PlayClip();
        verifyClipRuns(player);
    }

    // A clip that cannot be played, its file damaged or its codec missing
    // here, shows black however often it is loaded or played.  The clip
    // loaded after it shows its start and plays every time, on the pipeline
    // it keeps; the failed ones do not pile up.
    void unplayableAndGoodClipsTakeTurns_data() {
        QTest::addColumn<QByteArray>("bytes");
        QFile clip(appPath + "/data/avi/plus to minus.avi");
        QVERIFY(clip.open(QIODevice::ReadOnly));
        QByteArray unknownCodec = clip.readAll();
        QVERIFY(unknownCodec.contains("MJPG"));
        unknownCodec.replace("MJPG", "QQQQ");
        QTest::newRow("damaged file") << QByteArray(4096, 'x');
        QTest::newRow("codec missing here") << unknownCodec;
    }
    void unplayableAndGoodClipsTakeTurns() {
        QFETCH(QByteArray, bytes);
        testdata::write(appPath, "data/avi/unplayable.avi", bytes);
        const auto isBlack = [](const QImage& picture) {
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x)
                    if (picture.pixel(x, y) != qRgb(0, 0, 0))
                        return false;
            return true;
        };
        QtVideoPlayer player;
        player.resize(160, 120);
        player.show();
        QMediaPlayer* kept = nullptr;
        QImage start; // the good clip's first frame on screen
        for (int round = 0; round < 3; ++round) {
            player.setClipFile(appPath + "\\data\\avi\\unplayable.avi");
            if (round % 2)
                player.PlayClip();
            QTRY_VERIFY_WITH_TIMEOUT(player.mediaPlayer()->error() != QMediaPlayer::NoError, 10000);
            const int frames = player.framesShown();
            QTest::qWait(300);
            QCOMPARE(player.framesShown(), frames);
            QVERIFY(isBlack(player.grab().toImage()));

            player.setClipFile(appPath + "\\data\\avi\\minus to plus.avi");
            if (start.isNull()) {
                QTRY_VERIFY_WITH_TIMEOUT(player.framesShown() > frames, 10000);
                start = player.grab().toImage();
            }
            // Loaded again, it shows its start as a fresh load would.
            QTRY_COMPARE_WITH_TIMEOUT(player.grab().toImage(), start, 3000);
            player.PlayClip();
            verifyClipRuns(player);
            QVERIFY(!isBlack(player.grab().toImage()));
            if (!kept)
                kept = player.mediaPlayer();
            QCOMPARE(player.mediaPlayer(), kept);
            QVERIFY(std::size_t(player.findChildren<QMediaPlayer*>().size()) <=
                    QtVideoPlayer::MaxPipelines);
        }
    }

    void doubleClickRaisesEnlargeEvent() {
        QtVideoPlayer player;
        player.resize(100, 100);
        int events = 0, button = 0;
        player.PlayerEnlargeEvent = [&](int b, int, double, double) {
            ++events;
            button = b;
        };
        QTest::mouseDClick(&player, Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(events, 1);
        QCOMPARE(button, 1);
        player.setEnabled(false);
        player.show();
        QTest::mouseDClick(&player, Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(events, 1); // a disabled player gets no mouse input
    }

    void wavLength() {
        QCOMPARE(QtSoundDevice::wavSeconds(appPath + "/data/wav/short.wav"), 0.3);
        QVERIFY(QtSoundDevice::wavSeconds(appPath + "/data/avi/plus to minus.avi") < 0);
    }

    // A sound plays only when it is a regular file of sane size whose header
    // holds together; anything else sounds the default, as a missing file
    // does, and a synchronous call then returns at once.
    void damagedSoundsReadAsMissing_data() {
        QTest::addColumn<QByteArray>("bytes"); // null: planted as `kind`
        QTest::addColumn<QString>("kind");
        QTest::addColumn<double>("seconds"); // negative: not played
        const QByteArray tone = testdata::toneWav(0.3);
        QByteArray listFirst = tone;
        listFirst.insert(12, QByteArray("LIST\x03\0\0\0abc\0", 12));
        QByteArray dataFirst = tone.first(12) + tone.sliced(36) + tone.sliced(12, 24);
        QTest::newRow("sane") << tone << "" << 0.3;
        QTest::newRow("another chunk first") << listFirst << "" << 0.3;
        QTest::newRow("tiny byte rate") << patched(tone, ByteRateAt, 1) << "" << -1.0;
        QTest::newRow("a few samples a second")
            << patched(patched(tone, SampleRateAt, 2), ByteRateAt, 4) << "" << -1.0;
        QTest::newRow("block size disagrees") << patched(tone, BlockAlignAt, 3, 2) << "" << -1.0;
        QTest::newRow("format chunk of 4 GiB")
            << patched(tone, FmtSizeAt, 0xFFFFFFFFu) << "" << -1.0;
        QTest::newRow("data chunk of 4 GiB")
            << patched(tone, DataSizeAt, 0xFFFFFFFFu) << "" << -1.0;
        QTest::newRow("data before format") << dataFirst << "" << -1.0;
        QTest::newRow("compressed samples") << patched(tone, TagAt, 2, 2) << "" << -1.0;
        QTest::newRow("larger than any sound")
            << testdata::toneWav(wav::MaxFileBytes / 16000.0 + 1) << "" << -1.0;
        QTest::newRow("named pipe") << QByteArray() << "fifo" << -1.0;
        QTest::newRow("link to a device") << QByteArray() << "device" << -1.0;
    }
    void damagedSoundsReadAsMissing() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, kind);
        QFETCH(double, seconds);
        if (bytes.isNull())
            QVERIFY(testdata::plant(appPath, "data/wav/case.wav", kind));
        else
            testdata::write(appPath, "data/wav/case.wav", bytes);
        QCOMPARE(QtSoundDevice::wavSeconds(appPath + "/data/wav/case.wav"), seconds);
        QtSoundDevice device;
        beeps = 0;
        device.sndPlaySound(appPath + "\\data\\wav\\case.wav", snd::Async);
        device.sndPlaySound(appPath + "\\data\\wav\\case.wav", snd::Sync);
        QCOMPARE(beeps, seconds < 0 ? 2 : 0);
        QCOMPARE(device.started(), seconds < 0 ? 0 : 2);
    }

    void asynchronousReturnsAndPlays() {
        QtSoundDevice device;
        device.sndPlaySound(appPath + "\\data\\wav\\LONG.wav", snd::Async | snd::NoWait);
        QVERIFY(!device.isPlaying() || device.lastFile().endsWith("long.wav"));
        QTRY_VERIFY_WITH_TIMEOUT(device.isPlaying(), 10000);
        QCOMPARE(device.lastFile(), appPath + "/data/wav/long.wav");
    }

    // A synchronous sound holds the caller until it has ended.
    void synchronousWaitsForTheEnd() {
        QtSoundDevice device;
        QElapsedTimer t;
        t.start();
        device.sndPlaySound(appPath + "\\data\\wav\\short.wav", snd::NoWait);
        QVERIFY2(t.elapsed() >= 280, qPrintable(QString::number(t.elapsed())));
        QCOMPARE(device.started(), 1);
    }

    void loopRunsUntilTheNextSound() {
        QtSoundDevice device;
        device.sndPlaySound(appPath + "\\data\\wav\\short.wav",
                            snd::Async | snd::NoWait | snd::Loop);
        QTRY_VERIFY_WITH_TIMEOUT(device.isPlaying(), 10000);
        QVERIFY(device.isLooping());
        // The 0.3 s sound is still going well after its own length.
        QTest::qWait(900);
        QVERIFY(device.isPlaying());
        device.sndPlaySound(appPath + "\\data\\wav\\short.wav", snd::Async | snd::NoWait);
        QTRY_VERIFY_WITH_TIMEOUT(!device.isLooping(), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(!device.isPlaying(), 10000);
    }

    void missingFileSoundsTheDefault() {
        QtSoundDevice device;
        beeps = 0;
        // A looping sound stops: the default sound has taken its place.
        device.sndPlaySound(appPath + "\\data\\wav\\short.wav", snd::Async | snd::Loop);
        QTRY_VERIFY_WITH_TIMEOUT(device.isPlaying(), 10000);
        device.sndPlaySound(appPath + "\\data\\wav\\none.wav", snd::Async | snd::NoWait);
        QCOMPARE(beeps, 1);
        QCOMPARE(device.started(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(!device.isLooping() && !device.isPlaying(), 5000);
    }
};

QTEST_MAIN(TestMedia)
#include "tst_media.moc"
