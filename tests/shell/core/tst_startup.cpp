#include "shell/core/Startup.h"

#include "support/Fakes.h"

#include <QTest>

using namespace shell;
using Routine = void (*)();

class TestStartup : public QObject {
    Q_OBJECT
private slots:
    void init() { SoundOn = false; }

    void mainFixesFoldersBeforeShowingTheWindow() {
        QString seenApp, seenSkin;
        bool soundAtShow = true;
        Main("/opt/course/humpswitch", [&] {
            seenApp = AppPath;
            seenSkin = SkinPath;
            soundAtShow = SoundOn;
        });
        QCOMPARE(seenApp, QString("/opt/course/humpswitch"));
        QCOMPARE(seenSkin, QString("/opt/course/humpswitch\\DATA\\jpg\\skin\\"));
        QVERIFY(!soundAtShow);
    }

    void routinesPlayTheirFilesWithTheirFlags_data() {
        QTest::addColumn<Routine>("routine");
        QTest::addColumn<QString>("file");
        QTest::addColumn<unsigned>("flags");
        const unsigned async = snd::Async | snd::NoWait;
        QTest::newRow("move") << Routine(&SoundMove) << "\\data\\wav\\move.wav"
                              << unsigned(snd::NoWait);
        QTest::newRow("close") << Routine(&SoundClose) << "\\data\\wav\\close.wav" << async;
        QTest::newRow("pick") << Routine(&SoundPick) << "\\data\\wav\\pick.wav" << async;
        QTest::newRow("laugh") << Routine(&SoundLaugh) << "\\data\\wav\\smeh.wav" << async;
        QTest::newRow("applaud") << Routine(&SoundApplaud) << "\\data\\wav\\applaud.wav" << async;
        QTest::newRow("tick") << Routine(&SoundTick) << "\\data\\wav\\tuk-tuk.wav" << async;
    }
    void routinesPlayTheirFilesWithTheirFlags() {
        QFETCH(Routine, routine);
        QFETCH(QString, file);
        QFETCH(unsigned, flags);
        InstalledSound<RecordingSoundDevice> sound;
        AppPath = "C:\\";
        routine(); // sound flag off: nothing
        QVERIFY(sound.device.calls.empty());
        SoundOn = true;
        routine();
        QCOMPARE(sound.device.calls.size(), size_t(1));
        QCOMPARE(sound.device.calls[0].file, "C:\\" + file);
        QCOMPARE(sound.device.calls[0].flags, flags);
    }

    void directSoundsIgnoreTheFlag() {
        InstalledSound<RecordingSoundDevice> sound;
        AppPath = "/p";
        PlayDirect("\\data\\wav\\oou.wav");
        PlayDirectLooping("\\data\\wav\\about.wav");
        QCOMPARE(sound.device.files(),
                 QStringList({"/p\\data\\wav\\oou.wav", "/p\\data\\wav\\about.wav"}));
        QVERIFY(sound.device.calls[1].flags & snd::Loop);
        QVERIFY(sound.device.calls[1].flags & snd::Async);
    }
};

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
