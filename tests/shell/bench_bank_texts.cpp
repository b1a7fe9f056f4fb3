// How long the test's screens hold the program when a bank holds a long
// text: the question, its topic, the test's name or an answer of as many
// characters as a control is given of one text (controls::MaxShownText), of
// 1 MiB or of nearly 16 MiB (the largest bank file): one endless word, words
// with spaces, or letters and tabs (the slowest to lay out of the texts
// tried).  For each: the intro screen's load (the bank read) and first
// paint, the question screen's load and first paint, a repaint of it, and
// the answer that ends the test with the result screen painted; and how
// many characters of the text the control that shows it was given.
//
//   QT_QPA_PLATFORM=offscreen build/tests/bench_bank_texts [--short]
//
// --short leaves out the 16 MiB texts.
#include "platform/Controls.h"
#include "platform/PictureBox.h"
#include "platform/core/DataPath.h"
#include "shell/QuestionScreen.h"
#include "shell/ResultScreen.h"
#include "shell/TestIntro.h"
#include "shell/TestWindows.h"
#include "shell/core/Profile.h"
#include "shell/core/Startup.h"
#include "shell/core/TestRun.h"

#include "TestFolder.h"
#include "support/FakeLesson.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <cstdio>

using namespace shell;

namespace {

struct Kind {
    const char* name;
    QString word;
};

QString longText(qsizetype length, const QString& word) {
    QString text;
    text.reserve(length);
    while (text.size() < length)
        text += word;
    text.truncate(length);
    return text;
}

template <class F> double ms(F f) {
    QElapsedTimer t;
    t.start();
    f();
    return t.nsecsElapsed() / 1e6;
}

enum class Field { Question, Topic, Name, Answer };

void run(Field field, const char* fieldName, qsizetype length, const Kind& kind) {
    const QString text = longText(length, kind.word);
    TestFolder folder;
    TestFolder::Question q{"Вопрос", "Да", "Реле", ""};
    if (field == Field::Question)
        q.vop = text;
    else if (field == Field::Topic)
        q.tema = text;
    else if (field == Field::Answer)
        q.right = text;
    else
        folder.name = text;
    folder.questions = {q};
    folder.writeBank();
    ResetTestEngine();
    Main(folder.appPath, {});
    FakeLesson lesson;

    const double introLoad = ms([] { frmFullTest().show(); });
    const double introPaint = ms([] { QCoreApplication::processEvents(); });
    FrmFullTest* intro = frmFullTest().get();
    // The one question keeps its file order: the right answer is the second.
    const QuestionRecord& record = Bank.Slots[0];
    const QString& held = field == Field::Question ? record.Vop
                          : field == Field::Topic  ? record.TemaName
                          : field == Field::Answer ? record.Otv2
                                                   : Bank.TestName;
    const bool read = held == text;
    FullTST* screen = nullptr;
    const double start = ms([&] {
        QTest::mouseClick(intro->cmdSTART, Qt::LeftButton);
        screen = fullTST().loaded();
    });
    const double firstPaint = ms([] { QCoreApplication::processEvents(); });
    const double repaint = ms([&] { screen->repaint(); });
    const qsizetype given = field == Field::Question ? screen->QESTION->text().size()
                            : field == Field::Topic  ? screen->lblTitle1->text().size()
                            : field == Field::Answer ? screen->OTVET[1]->text().size()
                                                     : intro->LAB11->text().size();
    const double answer = ms([&] {
        QTest::mouseClick(screen->OKKEY, Qt::LeftButton);
        QCoreApplication::processEvents();
    });
    std::printf("%-8s %8lld chars, %-14s (shows %5lld): intro %7.1f + paint %7.1f ms; question "
                "screen %7.1f + paint %7.1f ms, repaint %7.1f ms; answered %7.1f ms%s\n",
                fieldName, static_cast<long long>(length), kind.name, static_cast<long long>(given),
                introLoad, introPaint, start, firstPaint, repaint, answer,
                read && frmFULLtestEND().isLoaded() ? "" : "  (NOT READ OR NOT ENDED)");
    std::fflush(stdout);
    for (FormSlotBase* s :
         std::initializer_list<FormSlotBase*>{&frmFULLtestEND(), &fullTST(), &frmFullTest()})
        s->unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ProgramProfile p;
    p.name = "humpswitch";
    setProfile(p);
    InstalledSound<RecordingSoundDevice> sound;
    const qsizetype MiB = 1024 * 1024;
    // The largest text that leaves room in the bank file for its other lines.
    const qsizetype largest = datapath::MaxTextFileBytes - 4096;
    QList<qsizetype> lengths{controls::MaxShownText, MiB};
    if (!app.arguments().contains(QStringLiteral("--short")))
        lengths << largest;
    const Kind kinds[] = {{"without spaces", QStringLiteral("РелеПКНВ")},
                          {"with spaces", QStringLiteral("Реле ПК ")},
                          {"with tabs", QStringLiteral("Р\t")}};
    run(Field::Question, "warm-up", 100, kinds[1]);
    const std::pair<Field, const char*> fields[] = {{Field::Question, "question"},
                                                    {Field::Topic, "topic"},
                                                    {Field::Name, "name"},
                                                    {Field::Answer, "answer"}};
    for (const auto& [field, name] : fields)
        for (qsizetype length : lengths)
            for (const Kind& kind : kinds)
                run(field, name, length, kind);
    return 0;
}
