// The lesson's tables held against rows checked by hand, written here in
// another form (state words in element order, and the boxes that lie on the
// current path) so that a slip in a table cell shows.
#include "lessons/humpswitch/Tables.h"

#include <QTest>

using namespace humpswitch;

namespace {

// The 16 state words in element order as digits.
QString stateDigits(const LessonState& s) {
    QString out;
    for (int e = 0; e < ElementCount; ++e)
        out += QString::number(s.state(Element(e)));
    return out;
}

QString stepName(int i) {
    return QStringLiteral("%1.%2").arg(StepList[i].mode).arg(StepList[i].step);
}

} // namespace

class TestHumpswitchTables : public QObject {
    Q_OBJECT
private slots:
    void handCheckedSteps_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("switchState");
        QTest::addColumn<QString>(
            "states"); // ПК МК ТД АВ ПУС НУС НВС С1С С2С КПТК СП ТЭ КПТП СЗ handle ТДК
        QTest::addColumn<QStringList>("onPath");
        QTest::addColumn<QString>("clipLoad");
        QTest::addColumn<bool>("plays");

        QTest::newRow("1.1") << 1 << 1 << "Исходное состояние стрелка в +" << 1
                             << "1211122221221111"
                             << QStringList{"ПК1", "ПК4", "МК1", "МК4", "ТД1", "СП2", "СЗ1"}
                             << QString() << false;
        QTest::newRow("2.5") << 2 << 5 << "Цепь двигателя" << 2 << "2211112121221111"
                             << QStringList{"ТД2", "ТД3", "ПУС2", "ПУС3", "НУС2", "НУС3"}
                             << "\\data\\avi\\minus to plus.avi" << true;
        QTest::newRow("3.8") << 3 << 8 << "Открытие тиристора ПТ" << 2 << "2212112211221112"
                             << QStringList{"ПК2",  "ТД2",  "ТД3",  "ПУС2",
                                            "ПУС3", "НУС2", "НУС3", "НВС1"}
                             << QString() << false;
        QTest::newRow("4.4") << 4 << 4 << "Обесточивание реле НУС" << 1 << "1221112121211111"
                             << QStringList{"ПК1", "МК1", "ТД1", "ТД2", "ТД3"} << QString()
                             << false;
        QTest::newRow("4.5") << 4 << 5 << "Нажатие ТДК" << 1 << "1221122121221112"
                             << QStringList{"ТДК1"} << QString() << false;
        QTest::newRow("6.1") << 6 << 1 << "Обрыв цепи НУС и НВС " << 1 << "1211122211122111"
                             << QStringList{"АВ1", "ПУС1", "С2С1", "КПТК1", "HANDL1"} << QString()
                             << false;
    }
    void handCheckedSteps() {
        QFETCH(int, mode);
        QFETCH(int, step);
        QFETCH(QString, title);
        QFETCH(int, switchState);
        QFETCH(QString, states);
        QFETCH(QStringList, onPath);
        QFETCH(QString, clipLoad);
        QFETCH(bool, plays);

        const int i = stepIndex(mode, step);
        QVERIFY(i >= 0);
        const StepInfo info = AllSteps().at(i);
        QCOMPARE(info.title, title);
        QCOMPARE(info.switchState, switchState);
        QCOMPARE(stateDigits(info.snapshot), states);
        QCOMPARE(HighlightedBoxes(info.snapshot), onPath);
        // Every other highlight word is 2, not some other "plain" value.
        for (Word w : info.snapshot.words)
            QVERIFY(w == 1 || w == 2);
        QCOMPARE(QString::fromLatin1(info.clip.load), clipLoad);
        QCOMPARE(info.clip.play, plays);
        QCOMPARE(info.background,
                 QStringLiteral("\\data\\jpg\\shem\\%1\\%2.bmp").arg(mode).arg(step));
        QCOMPARE(info.page, QStringLiteral("\\data\\htm\\%1\\%2.htm").arg(mode).arg(step));
    }

    void eightPairsShareASnapshotAndTheRestAreDistinct() {
        QStringList pairs;
        QList<LessonState> distinct;
        for (int i = 0; i < StepCount; ++i) {
            for (int j = i + 1; j < StepCount; ++j)
                if (StepSnapshots[i].snapshot == StepSnapshots[j].snapshot)
                    pairs << stepName(i) + "=" + stepName(j);
            if (!distinct.contains(StepSnapshots[i].snapshot))
                distinct << StepSnapshots[i].snapshot;
        }
        QCOMPARE(pairs, QStringList({"1.1=3.1", "1.2=3.2", "1.3=3.3", "1.4=3.4", "1.5=3.5",
                                     "2.5=4.2", "2.6=4.6", "2.10=5.1"}));
        QCOMPARE(distinct.size(), 33);
    }

    void onlyFiveStepsTouchTheClip() {
        QStringList playing;
        for (const StepInfo& s : AllSteps())
            if (s.clip != NoClip)
                playing << QStringLiteral("%1.%2").arg(s.mode).arg(s.step);
        QCOMPARE(playing, QStringList({"1.5", "2.5", "3.5", "3.9", "4.2"}));
        QCOMPARE(StepSnapshots[stepIndex(1, 5)].clip, LoadPlusToMinusAndPlay);
        QCOMPARE(StepSnapshots[stepIndex(3, 9)].clip, PlayOnly);
    }

    void tdkWordsAreSetInTheirFewSteps() {
        QStringList tdkOff, tdkOnPath;
        for (const StepInfo& s : AllSteps()) {
            const QString name = QStringLiteral("%1.%2").arg(s.mode).arg(s.step);
            if (s.snapshot.state(TDK) != 1)
                tdkOff << name;
            if (s.snapshot.highlight(TDK, 1) == 1)
                tdkOnPath << name;
        }
        QCOMPARE(tdkOff, QStringList({"3.8", "3.10", "4.5"}));
        QCOMPARE(tdkOnPath, QStringList({"4.5"}));
    }

    void startValues() {
        QCOMPARE(stateDigits(StartState), QString("1221122221221112"));
        QVERIFY(HighlightedBoxes(StartState).isEmpty());
        for (int b = 0; b < BoxCount; ++b)
            QCOMPARE(StartState.boxHighlight(b), Word(2));
    }

    void wordLayoutFollowsTheElements() {
        // Element by element: the state word, then one highlight word per box.
        QCOMPARE(stateSlot(PK), 0);
        QCOMPARE(stateSlot(MK), 5);
        QCOMPARE(stateSlot(TD), 10);
        QCOMPARE(stateSlot(Handl), 45);
        QCOMPARE(stateSlot(TDK), 47);
        QCOMPARE(highlightSlot(2), 3);   // ПК3
        QCOMPARE(highlightSlot(32), 48); // ТДК1
        QCOMPARE(AllBoxes().at(31).name, QString("HANDL1"));
        QCOMPARE(AllBoxes().at(31).left, 270);
        QCOMPARE(AllBoxes().at(31).top, 4050);
        QCOMPARE(AllBoxes().at(14).name, QString("ПУС1"));
        QCOMPARE(AllBoxes().at(14).elementLabel, QString("ПУС"));
        QCOMPARE(AllBoxes().at(14).left, 2155);
        QCOMPARE(ElementLabels().size(), 16);
    }

    void modesAndTitles() {
        QCOMPARE(ModeTitles(),
                 QStringList({"Перевод из + в -", "Перевод из - в +", "Автовозврат стрелки ",
                              "Пробой тиристора ПТ", "Обрыв предохранителя в цепи датчика",
                              "Работа при отсутствии питания или занятости секции"}));
        QList<int> counts;
        QStringList titles = ModeTitles();
        for (int m = 1; m <= ModeCount; ++m) {
            counts << StepTitles(m).size();
            titles += StepTitles(m);
        }
        QCOMPARE(counts, QList<int>({10, 10, 12, 6, 2, 1}));
        // Exactly three titles end in a blank, and they keep it.
        QStringList blankEnded;
        for (const QString& t : titles)
            if (t.endsWith(' '))
                blankEnded << t;
        QCOMPARE(blankEnded, QStringList({"Автовозврат стрелки ", "Срабатывание реле ТД ",
                                          "Обрыв цепи НУС и НВС "}));
        QCOMPARE(StepTitles(3).at(4), StepTitles(3).at(8));
    }

    void contactPictureFiles() {
        const QStringList files = ContactPictureLiterals();
        QCOMPARE(files.size(), 84);
        QCOMPARE(files.first(), QString("\\Data\\JPG\\kont\\1.bmp"));
        QCOMPARE(files.last(), QString("\\Data\\JPG\\kont\\30-2.bmp"));
        QVERIFY(files.contains("\\Data\\JPG\\kont\\29-1.bmp"));
        QVERIFY(!files.contains("\\Data\\JPG\\kont\\16.bmp"));
        QCOMPARE(BackgroundLiteral(3, 12), QString("\\data\\jpg\\shem\\3\\12.bmp"));
        QCOMPARE(PageLiteral(3, 12), QString("\\data\\htm\\3\\12.htm"));
    }
};

QTEST_GUILESS_MAIN(TestHumpswitchTables)
#include "tst_humpswitch_tables.moc"
