// The data folders of fivewire and twowire as the build leaves them beside
// the programs: every file the lesson opens is there under the name it
// opens, nothing else is, the folder comes out the same on every run, and
// the pages and the bank say what the lesson shows.
#include "DataFolderCheck.h"
#include "lessons/fivewire/Tables.h"
#include "lessons/fivewire/WindowDesign.h"
#include "lessons/twowire/WindowDesign.h"
#include "platform/core/DataPath.h"
#include "shell/core/Countdown.h"
#include "shell/core/Startup.h"

#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace sampledatacheck;

namespace {

// A lesson's tables and the files it opens besides theirs.
struct LessonTables {
    std::span<const lessons::RenderRow> boxes;
    std::span<const lessons::StageRow> stages;
    lessons::ClipRule clips;
    QStringList more;
};

LessonTables tablesOf(const QString& program) {
    if (program == QLatin1String("fivewire"))
        return {fivewire::Boxes,
                fivewire::Stages,
                fivewire::Clips,
                {lit(fivewire::files::BaseSchematic), lit(fivewire::files::StartPage)}};
    // twowire's question screen shows the overview picture.
    return {twowire::Boxes,
            twowire::Steps,
            twowire::Clips,
            {lit(twowire::files::BaseSchematic), lit(twowire::files::StartPage),
             lit(shell::files::OverviewPicture)}};
}

// The lesson's own files: every file its tables make it open (the pictures
// of its render table, plain and red, each stage's background and page and
// the clip it loads, the clips of its redraw) and those it opens besides.
QStringList lessonLiterals(const QString& program) {
    const LessonTables t = tablesOf(program);
    QStringList out = lessons::renderPictureLiterals(t.boxes);
    for (const lessons::StageRow& s : t.stages) {
        out << lit(s.background) << lit(s.page);
        if (s.after.clip.load)
            out << lit(s.after.clip.load);
    }
    out << lit(t.clips.inPlus) << lit(t.clips.otherwise) << t.more;
    return out;
}

} // namespace

class TestSampleDataContactLessons : public QObject {
    Q_OBJECT
    QString appPath(const QString& program) const {
        return qEnvironmentVariable("LESSONS_BUILD_DIR") + QStringLiteral("/bin/") + program;
    }
    QString path(const QString& program, const QString& literal) const {
        return datapath::resolve(appPath(program) + literal);
    }
    void openBank(const QString& program) {
        shell::AppPath = appPath(program);
        shell::OpenBank();
    }

    void programs_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<int>("questions");
        QTest::newRow("fivewire") << QStringLiteral("fivewire") << 18;
        QTest::newRow("twowire") << QStringLiteral("twowire") << 17;
    }

private slots:

    void folderHoldsExactlyWhatTheProgramOpens_data() { programs_data(); }
    void folderHoldsExactlyWhatTheProgramOpens() {
        QFETCH(QString, program);
        openBank(program);
        QSet<QString> expected;
        for (const QString& literal : shellLiterals() + lessonLiterals(program)) {
            const QFileInfo file(path(program, literal));
            QVERIFY2(file.isFile(), qPrintable(literal));
            expected.insert(file.canonicalFilePath());
        }
        const QSet<QString> onDisk = filesUnder(appPath(program) + "/data");
        const QSet<QString> stray = onDisk - expected;
        QVERIFY2(stray.isEmpty(), qPrintable(QStringList(stray.cbegin(), stray.cend()).join(", ")));
        QCOMPARE(onDisk.size(), expected.size());

        qint64 total = 0;
        for (const QString& file : onDisk)
            total += QFileInfo(file).size();
        qInfo("%s data folder: %lld bytes", qPrintable(program), total);
        QVERIFY(total < 10 * 1024 * 1024);
    }

    // A second run of the generator writes the same bytes, so a rebuild
    // changes nothing a program shows.
    void sameBytesFromRunToRun_data() { programs_data(); }
    void sameBytesFromRunToRun() {
        QFETCH(QString, program);
        QTemporaryDir again;
        QVERIFY(again.isValid());
        QProcess generator;
        generator.setProcessChannelMode(QProcess::ForwardedChannels);
        generator.start(qEnvironmentVariable("SAMPLEDATA_GENERATOR"),
                        {program, again.path(), again.filePath("stamp")});
        QVERIFY(generator.waitForFinished(240000));
        QCOMPARE(generator.exitCode(), 0);
        const QString built = appPath(program) + "/data";
        const QSet<QString> files = filesUnder(again.path() + "/data");
        QCOMPARE(files.size(), filesUnder(built).size());
        for (const QString& file : files) {
            const QString relative = QDir(again.path() + "/data").relativeFilePath(file);
            QVERIFY2(readAll(file) == readAll(built + "/" + relative), qPrintable(relative));
        }
    }

    // Each highlighted picture is its plain picture in red: same size,
    // other pixels.
    void highlightedPicturesMatchTheirPlainOnes_data() { programs_data(); }
    void highlightedPicturesMatchTheirPlainOnes() {
        QFETCH(QString, program);
        int pairs = 0;
        for (const QString& literal : lessonLiterals(program)) {
            if (!literal.contains("_red") || literal.contains("lamp"))
                continue;
            QString plain = literal;
            plain.remove("_red");
            const QImage red = QImageReader(path(program, literal)).read();
            const QImage base = QImageReader(path(program, plain)).read();
            QVERIFY2(!red.isNull() && !base.isNull(), qPrintable(literal));
            QCOMPARE(red.size(), base.size());
            QVERIFY(red != base);
            ++pairs;
        }
        QVERIFY(pairs >= 16);
    }

    void bankLoadsWithCyrillicIntact_data() { programs_data(); }
    void bankLoadsWithCyrillicIntact() {
        QFETCH(QString, program);
        QFETCH(int, questions);
        openBank(program);
        const QByteArray file =
            readAll(path(program, lit(shell::files::BankFolder) + lit(shell::files::BankName)));
        QString source = QString::fromUtf8(readAll(qEnvironmentVariable("LESSONS_SOURCE_DIR") +
                                                   "/sampledata/" + program + "/bank.txt"));
        source.replace("\n", "\r\n");
        QCOMPARE(fromCp1251(file), source);
        QCOMPARE(shell::Bank.LastQuestion + 1, questions);
        int pictures = 0;
        for (int i = 0; i < questions; ++i) {
            const shell::QuestionRecord& r = shell::Bank.Slots[i];
            QVERIFY2(r.Vop.contains(QRegularExpression("[А-яЁё]")), qPrintable(r.Vop));
            QVERIFY2(source.contains("\r\n1" + r.Otv(r.Good) + "\r\n"), qPrintable(r.Vop));
            pictures += r.Ris.isEmpty() ? 0 : 1;
        }
        QVERIFY(pictures >= 1);
        // twowire's bank sets where the test's clock starts.
        QCOMPARE(source.contains("\r\ntime\r\n"), program == QLatin1String("twowire"));

        shell::Countdown c;
        c.LoadTimeLimit();
        QCOMPARE(c.TimeLine, QStringLiteral("1"));
    }

    // Each stage's page carries its caption, marks one element current for
    // each box the stage's snapshot highlights, and says whether a lamp is lit.
    void stagePagesFollowTheTables_data() { programs_data(); }
    void stagePagesFollowTheTables() {
        QFETCH(QString, program);
        const LessonTables tables = tablesOf(program);
        QVERIFY(!tables.stages.empty());
        for (const lessons::StageRow& s : tables.stages) {
            const QString page = fromCp1251(readAll(path(program, lit(s.page))));
            const qsizetype highlighted =
                lessons::highlightedBoxes(s.snapshot.words, tables.boxes).size();
            bool lampLit = false;
            for (const lessons::RenderRow& box : tables.boxes)
                lampLit = lampLit || (box.drawing == lessons::Drawing::Lamp &&
                                      lessons::positionWord(s.snapshot.words, box.words) == 1);
            const QString where = QStringLiteral("%1_%2").arg(s.direction).arg(s.stage);
            QVERIFY2(page.contains(QString::fromUtf8(s.caption).trimmed().toHtmlEscaped()),
                     qPrintable(where));
            QCOMPARE(page.count(QStringLiteral("<span class=\"current\">")), highlighted);
            QVERIFY2(page.contains(QStringLiteral("не горит ни одна лампа")) != lampLit,
                     qPrintable(where));
        }
    }

    // A stage page names the elements its snapshot highlights and no other
    // contact.
    void stagePagesNameTheCurrentPath_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QStringList>("current");
        QTest::addColumn<QStringList>("notCurrent");
        QTest::newRow("fivewire 2_1")
            << "fivewire"
            << "\\data\\htm\\2_1.htm" << QStringList{"ППС1", "З", "СП", "рукоятка стрелки"}
            << QStringList{"НПС1", "ППС2", "Ап1", "лампа</span>"};
        QTest::newRow("fivewire 2_7")
            << "fivewire"
            << "\\data\\htm\\2_7.htm"
            << QStringList{"ППС4", "ОК (нейтральный)", "ОК (поляризованный)", "ПК", "зелёная лампа"}
            << QStringList{"ППС1", "НПС1", "МК", "рукоятка"};
        QTest::newRow("fivewire 1_5")
            << "fivewire"
            << "\\data\\htm\\1_5.htm"
            << QStringList{"ППС2", "ППС3", "НПС2", "НПС3", "НПС4", "Ап2", "Ап4", "из плюса в минус"}
            << QStringList{"Ап1", "Ап3", "ППС1"};
        QTest::newRow("twowire 1_6")
            << "twowire"
            << "\\data\\htm\\1_6.htm"
            << QStringList{"НПС3", "НПС4", "current\">Р<", "Ап2", "Ап4", "останавливается"}
            << QStringList{"ППС2", "НПС1", "Ап1"};
        QTest::newRow("twowire 2_3")
            << "twowire"
            << "\\data\\htm\\2_3.htm" << QStringList{"ППС2", "ППС3", "НПС3", "НПС4"}
            << QStringList{"Ап1", "рукоятка", "current\">Р<"};
    }
    void stagePagesNameTheCurrentPath() {
        QFETCH(QString, program);
        QFETCH(QString, page);
        QFETCH(QStringList, current);
        QFETCH(QStringList, notCurrent);
        const QString text = fromCp1251(readAll(path(program, page)));
        QVERIFY(text.contains("charset=windows-1251"));
        for (const QString& name : current)
            QVERIFY2(text.contains(name), qPrintable(name));
        for (const QString& name : notCurrent)
            QVERIFY2(!text.contains(name), qPrintable(name));
    }
};

QTEST_MAIN(TestSampleDataContactLessons)
#include "tst_sampledata_contactlessons.moc"
