#include "platform/core/DataPath.h"

#include "support/TestData.h"

#include <QTemporaryDir>
#include <QTest>

class TestDataPath : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

private slots:
    void initTestCase() {
        QVERIFY(dir.isValid());
        testdata::write(dir.path(), "prog/data/wav/pick.wav", "x");
        testdata::write(dir.path(), "prog/data/jpg/skin/FULLtest/return.bmp", "x");
        testdata::write(dir.path(), "prog/data/jpg/for test/a b.bmp", "x");
        testdata::write(dir.path(), "prog/data/jpg/Шкала.bmp", "x");
    }

    void resolves_data() {
        QTest::addColumn<QString>("literal");
        QTest::addColumn<QString>("expected"); // relative to dir, empty = missing

        QTest::newRow("exact case") << "\\data\\wav\\pick.wav"
                                    << "prog/data/wav/pick.wav";
        QTest::newRow("mixed case") << "\\DATA\\Wav\\PICK.WAV"
                                    << "prog/data/wav/pick.wav";
        QTest::newRow("skin folder") << "\\DATA\\jpg\\skin\\fulltest\\return.bmp"
                                     << "prog/data/jpg/skin/FULLtest/return.bmp";
        QTest::newRow("blank in names") << "\\data\\jpg\\for test\\A B.bmp"
                                        << "prog/data/jpg/for test/a b.bmp";
        QTest::newRow("cyrillic case") << "\\data\\jpg\\шкала.BMP"
                                       << "prog/data/jpg/Шкала.bmp";
        QTest::newRow("doubled separator") << "\\\\data\\wav\\pick.wav"
                                           << "prog/data/wav/pick.wav";
        QTest::newRow("missing file") << "\\data\\wav\\none.wav"
                                      << "";
        QTest::newRow("missing folder") << "\\data\\nothing\\pick.wav"
                                        << "";
    }
    void resolves() {
        QFETCH(QString, literal);
        QFETCH(QString, expected);
        const QString appPath = dir.path() + "/prog";
        const QString real = datapath::resolve(appPath + literal);
        if (expected.isEmpty()) {
            QVERIFY(!datapath::exists(appPath + literal));
            QVERIFY(!real.contains('\\'));
        } else {
            QCOMPARE(real, dir.path() + "/" + expected);
            QVERIFY(datapath::exists(appPath + literal));
        }
    }

    // A program folder at a root already ends in a separator, so the joined
    // name holds a doubled one.
    // Only regular files are opened: anything else reads as missing, and a
    // file above the bound is not read.
    void onlyRegularFilesOfBoundedSize_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("opened");
        QTest::newRow("regular file") << "" << true;
        QTest::newRow("named pipe") << "fifo" << false;
        QTest::newRow("link to a device") << "device" << false;
        QTest::newRow("folder") << "folder" << false;
    }
    void onlyRegularFilesOfBoundedSize() {
        QFETCH(QString, kind);
        QFETCH(bool, opened);
        const QString literal = dir.path() + "\\prog\\data\\htm\\Page.htm";
        if (kind.isEmpty())
            testdata::write(dir.path(), "prog/data/htm/page.htm", "<p>x</p>");
        else
            QVERIFY(testdata::plant(dir.path(), "prog/data/htm/page.htm", kind));
        const QString path = datapath::resolveFile(literal);
        QCOMPARE(!path.isEmpty(), opened);
        QCOMPARE(datapath::readRegularFile(datapath::resolve(literal), 100).has_value(), opened);
        if (opened) {
            QCOMPARE(path, dir.path() + "/prog/data/htm/page.htm");
            QCOMPARE(*datapath::readRegularFile(path, 8), QByteArray("<p>x</p>"));
            QVERIFY(!datapath::readRegularFile(path, 7));
        }
    }

    void programFolderAtRoot() {
        const QString appPath = dir.path() + "/prog/";
        QCOMPARE(datapath::resolve(appPath + "\\data\\wav\\pick.wav"),
                 dir.path() + "/prog/data/wav/pick.wav");
    }

    // Folders and files matched once are remembered; a file that appears
    // later is found, one that comes to exist in the case written wins, and
    // a remembered file or folder that is gone is matched again.
    void laterChangesInTheDataFolder() {
        QTemporaryDir own;
        testdata::write(own.path(), "prog/data/jpg/kont/1.bmp", "x");
        const QString app = own.path() + "/prog";
        const QString base = own.path() + "/prog/data/jpg/kont/";
        QCOMPARE(datapath::resolve(app + "\\Data\\JPG\\kont\\1.bmp"), base + "1.bmp");
        QVERIFY(!datapath::exists(app + "\\Data\\JPG\\kont\\2.bmp"));
        testdata::write(own.path(), "prog/data/jpg/kont/2.BMP", "x");
        QCOMPARE(datapath::resolve(app + "\\Data\\JPG\\kont\\2.bmp"), base + "2.BMP");
        QVERIFY(QFile::rename(base + "2.BMP", base + "2.Bmp"));
        QCOMPARE(datapath::resolve(app + "\\Data\\JPG\\kont\\2.bmp"), base + "2.Bmp");
        testdata::write(own.path(), "prog/data/jpg/kont/2.bmp", "x");
        QCOMPARE(datapath::resolve(app + "\\Data\\JPG\\kont\\2.bmp"), base + "2.bmp");

        QVERIFY(QDir(own.path() + "/prog/data/jpg/kont").removeRecursively());
        testdata::write(own.path(), "prog/data/jpg/KONT/1.bmp", "x");
        QCOMPARE(datapath::resolve(app + "\\Data\\JPG\\kont\\1.bmp"),
                 own.path() + "/prog/data/jpg/KONT/1.bmp");
    }
};

QTEST_GUILESS_MAIN(TestDataPath)
#include "tst_datapath.moc"
