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

        QTest::newRow("exact case") << "\\data\\wav\\pick.wav" << "prog/data/wav/pick.wav";
        QTest::newRow("mixed case") << "\\DATA\\Wav\\PICK.WAV" << "prog/data/wav/pick.wav";
        QTest::newRow("skin folder") << "\\DATA\\jpg\\skin\\fulltest\\return.bmp"
                                     << "prog/data/jpg/skin/FULLtest/return.bmp";
        QTest::newRow("blank in names") << "\\data\\jpg\\for test\\A B.bmp"
                                        << "prog/data/jpg/for test/a b.bmp";
        QTest::newRow("cyrillic case") << "\\data\\jpg\\шкала.BMP" << "prog/data/jpg/Шкала.bmp";
        QTest::newRow("doubled separator") << "\\\\data\\wav\\pick.wav" << "prog/data/wav/pick.wav";
        QTest::newRow("missing file") << "\\data\\wav\\none.wav" << "";
        QTest::newRow("missing folder") << "\\data\\nothing\\pick.wav" << "";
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
    void programFolderAtRoot() {
        const QString appPath = dir.path() + "/prog/";
        QCOMPARE(datapath::resolve(appPath + "\\data\\wav\\pick.wav"),
                 dir.path() + "/prog/data/wav/pick.wav");
    }

    // Folders matched once are remembered; files are always looked up afresh,
    // and a remembered folder that is gone is matched again.
    void laterChangesInTheDataFolder() {
        QTemporaryDir own;
        testdata::write(own.path(), "prog/data/jpg/kont/1.bmp", "x");
        const QString app = own.path() + "/prog";
        const QString base = own.path() + "/prog/data/jpg/kont/";
        QCOMPARE(datapath::resolve(app + "\\Data\\JPG\\kont\\1.bmp"), base + "1.bmp");
        QVERIFY(!datapath::exists(app + "\\Data\\JPG\\kont\\2.bmp"));
        testdata::write(own.path(), "prog/data/jpg/kont/2.BMP", "x");
        QCOMPARE(datapath::resolve(app + "\\Data\\JPG\\kont\\2.bmp"), base + "2.BMP");

        QVERIFY(QDir(own.path() + "/prog/data/jpg/kont").removeRecursively());
        testdata::write(own.path(), "prog/data/jpg/KONT/1.bmp", "x");
        QCOMPARE(datapath::resolve(app + "\\Data\\JPG\\kont\\1.bmp"),
                 own.path() + "/prog/data/jpg/KONT/1.bmp");
    }
};

QTEST_GUILESS_MAIN(TestDataPath)
#include "tst_datapath.moc"
