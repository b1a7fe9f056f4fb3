// The picture viewer, the pause screen and the plan and help windows.
#include "platform/PictureBox.h"
#include "platform/QtPagePane.h"
#include "shell/PageWindows.h"
#include "shell/PauseScreen.h"
#include "shell/PictureViewer.h"
#include "shell/QuestionScreen.h"
#include "shell/TestIntro.h"
#include "shell/TestWindows.h"
#include "shell/core/Profile.h"
#include "shell/core/Startup.h"
#include "shell/core/TestRun.h"

#include "TestFolder.h"
#include "support/FakeLesson.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace shell;

namespace {
void flushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
} // namespace

class TestViewerPause : public QObject {
    Q_OBJECT
    TestFolder folder;
    InstalledSound<RecordingSoundDevice> sound;
    std::unique_ptr<FakeLesson> lesson;

    QStringList soundNames() const {
        QStringList out;
        for (const auto& c : sound.device.calls)
            out << c.file.section('\\', -1);
        return out;
    }

    PICview* openViewer(const QString& ris) {
        Run.RisFile = ris;
        picView().show();
        return picView().get();
    }

private slots:
    void init() {
        folder.questions = TestFolder::defaultQuestions();
        folder.writeBank();
        ResetTestEngine();
        Main(folder.appPath, {});
        SoundOn = false;
        lesson = std::make_unique<FakeLesson>();
        sound.device.calls.clear();
    }
    void cleanup() {
        for (FormSlotBase* s : std::initializer_list<FormSlotBase*>{
                 &picView(), &frmPAUSE(), &fullTST(), &frmFullTest(), &frmPlan(), &frmHelp()})
            s->unload();
        flushDeletes();
        lesson.reset();
    }

    void viewerZoomSequence() {
        PICview* v = openViewer("p1"); // 300 x 200 pixels
        QVERIFY(Run.PicViewOpen);
        QCOMPARE(v->Zoom, qint16(50));
        QCOMPARE(v->NatW, 4500.0);
        QVERIFY(v->comm1->isEnabled() && v->comm2->isEnabled());
        QCOMPARE(v->Image1->size(), QSize(150, 100));

        struct Step {
            QPushButton* button; // nullptr: double-click on the picture
            int zoom;
            bool comm1, comm2;
        };
        const Step steps[] = {
            {v->comm1, 40, true, true}, {v->comm1, 30, false, true}, {nullptr, 100, true, false},
            {nullptr, 30, false, true}, {v->comm2, 40, true, true},  {nullptr, 100, true, false},
            {v->comm1, 90, true, true}, {v->comm2, 100, true, true}, {v->comm2, 110, true, true},
        };
        for (const Step& s : steps) {
            if (s.button)
                QTest::mouseClick(s.button, Qt::LeftButton);
            else
                QTest::mouseDClick(v->Image1, Qt::LeftButton);
            QCOMPARE(v->Zoom, qint16(s.zoom));
            QCOMPARE(v->comm1->isEnabled(), s.comm1);
            QCOMPARE(v->comm2->isEnabled(), s.comm2);
            QCOMPARE(v->Image1->width(), qRound(300 * s.zoom / 100.0));
            QCOMPARE(v->WindowWidth, std::floor(s.zoom * 4500 / 100.0) + 100);
        }
        // Every zoom click and double-click clicks, whatever the sound flag.
        QCOMPARE(soundNames().count("pick.wav"), int(std::size(steps)));
    }

    // Up to 2890 twips of window width the buttons read "-" and "+".
    void viewerCaptionsFollowTheWidth() {
        PICview* v = openViewer("p1");
        QCOMPARE(v->WindowWidth, 2350.0);
        QCOMPARE(v->comm1->text(), QString("-"));
        QCOMPARE(v->comm2->text(), QString("+"));
        v->comm2_Click(); // 60 %: 2800
        QCOMPARE(v->comm2->text(), QString("+"));
        v->comm2_Click(); // 70 %: 3250
        QCOMPARE(v->comm1->text(), QString("уменьшить"));
        QCOMPARE(v->comm2->text(), QString("увеличить"));
        v->comm1_Click();
        QCOMPARE(v->comm1->text(), QString("-"));
    }

    void viewerTitleScrolls() {
        PICview* v = openViewer("p1");
        QCOMPARE(v->windowTitle(), QString());
        QCOMPARE(v->timer->interval(), 200);
        const QString text = "Рисунок для самостоятельного ответа.    ";
        v->timer_Timer();
        QCOMPARE(v->windowTitle(), text.mid(1) + text.left(1));
        for (int i = 1; i < text.size(); ++i)
            v->timer_Timer();
        QCOMPARE(v->windowTitle(), text);
    }

    void viewerGrowsNoLargerThanTheScreen() {
        PICview* v = openViewer("p1");
        for (int i = 0; i < 200; ++i)
            v->comm2_Click();
        const QSize screen = v->screen()->availableGeometry().size();
        QVERIFY(v->Zoom < 2050);
        QVERIFY(v->width() <= screen.width());
        QVERIFY(v->height() <= screen.height());
        QVERIFY(v->comm1->isEnabled());
        // The picture is shown at the zoom that was reached.
        QCOMPARE(v->Image1->width(), qRound(300 * v->Zoom / 100.0));
        // A double-click to 100 % that does not fit leaves the view alone;
        // back at 30 % it fits again.
        const qint16 reached = v->Zoom;
        v->Image1_DblClick();
        QCOMPARE(v->Zoom, reached > 100 ? qint16(100) : reached);
        QCOMPARE(v->Image1->width(), qRound(300 * v->Zoom / 100.0));
    }

    // A picture too large for the screen at half its size opens at the
    // largest zoom that fits, never below 30 %; one that does not fit even
    // at 30 % opens at 30 %, with "уменьшить" disabled, and stays there.
    void largePictureOpensAtAZoomThatFits_data() {
        QTest::addColumn<QSize>("size"); // pixels, on the 800 x 600 offscreen screen
        QTest::addColumn<int>("zoom");
        QTest::newRow("fits at 40 %") << QSize(1800, 300) << 40;
        QTest::newRow("fits at 30 %") << QSize(2400, 300) << 30;
        QTest::newRow("too large even at 30 %") << QSize(3000, 2400) << 30;
    }
    void largePictureOpensAtAZoomThatFits() {
        QFETCH(QSize, size);
        QFETCH(int, zoom);
        folder.picture("data/jpg/for test/large.bmp", size.width(), size.height());
        PICview* v = openViewer("large");
        QCOMPARE(v->Zoom, qint16(zoom));
        QCOMPARE(v->comm1->isEnabled(), zoom > 30);
        QCOMPARE(v->Image1->width(), qRound(size.width() * zoom / 100.0));
        // The buttons lie under the picture.
        QVERIFY(v->comm1->y() >= v->Image1->geometry().bottom());
        for (int i = 0; i < 3; ++i)
            v->comm1_Click();
        QCOMPARE(v->Zoom, qint16(30));
        QVERIFY(!v->comm1->isEnabled());
        v->comm2_Click();
        QCOMPARE(v->Zoom, qint16(zoom == 30 ? 30 : 40));
        QVERIFY(v->Image1->width() > 0);
    }

    // A tiny picture never reaches the screen's bound: the zoom stops before
    // it leaves 16 bits.
    void zoomStopsBeforeSixteenBits() {
        folder.picture("data/jpg/for test/dot.bmp", 1, 1);
        PICview* v = openViewer("dot");
        v->Zoom = 32750;
        for (int i = 0; i < 3; ++i)
            v->comm2_Click();
        QCOMPARE(v->Zoom, qint16(32760));
        QVERIFY(v->WindowWidth <= 32767 && v->WindowHeight <= 32767);
        QVERIFY(v->comm1->isEnabled());
    }

    // Closed by its close box, the viewer leaves the flag set until the
    // answer closes it again, which then does nothing.
    void viewerClosedByTheStudent() {
        PICview* v = openViewer("p1");
        v->close();
        QVERIFY(!picView().isLoaded());
        QVERIFY(Run.PicViewOpen);
        sound.device.calls.clear();
        picView().unload();
        QVERIFY(sound.device.calls.empty());
    }

    void viewerWithoutItsPictureStillOpens() {
        PICview* v = openViewer("none");
        QVERIFY(v->isVisible());
        QVERIFY(!v->Image1->hasPicture());
        QCOMPARE(v->NatW, PICview::MissingW);
        QVERIFY(v->width() >= 100);
        v->comm2_Click();
        QCOMPARE(v->Zoom, qint16(60));
    }

    // Three pauses over a run of five questions: each taken before the next
    // question, the texts by count, the button disabled for good after the
    // third; the countdown and the elapsed time stand still meanwhile.
    void threePausesOverARun() {
        folder.questions.append(
            {{"Четвертый вопрос?", "Ответ 4", "Т", ""}, {"Пятый вопрос?", "Ответ 5", "Т", ""}});
        folder.writeBank();
        frmFullTest().show();
        QTest::mouseClick(frmFullTest().get()->cmdSTART, Qt::LeftButton);
        FullTST* q = fullTST().get();

        const QStringList texts{"У Вас есть еще 2 паузы", "У вас осталась только 1 пауза",
                                "Это ваша последняя пауза"};
        for (int pause = 1; pause <= 3; ++pause) {
            QVERIFY(q->btnPAUSE->isEnabled());
            QTest::mouseClick(q->btnPAUSE, Qt::LeftButton);
            QCOMPARE(q->windowTitle(), QString("Пауза будет активирована после ответа на вопрос"));
            QVERIFY(!q->btnPAUSE->isEnabled());
            q->Timer2_Timer();
            const qint16 elapsed = Run.ElapsedSeconds;
            bool sawPause = false;
            QTimer::singleShot(0, [&] {
                FrmPAUSE* p = frmPAUSE().loaded();
                QVERIFY(p && p->isVisible());
                QVERIFY(!q->isVisible());
                QVERIFY(!q->Timer2->isActive());
                QCOMPARE(p->Метка2->text(), texts[pause - 1]);
                QCOMPARE(p->Метка1->text(), QString("Вы взяли тайм-аут"));
                QVERIFY(!Run.PauseRequested);
                QCOMPARE(sound.device.calls.back().file, AppPath + "\\data\\wav\\about.wav");
                QVERIFY(sound.device.calls.back().flags & snd::Loop);
                sawPause = true;
                QTest::mouseClick(p->Комманда1, Qt::LeftButton);
            });
            q->SubmitAnswer();
            QVERIFY(sawPause);
            QVERIFY(!frmPAUSE().isLoaded());
            QCOMPARE(soundNames().mid(soundNames().lastIndexOf("about.wav") + 1, 1),
                     QStringList{"unitaz.wav"});
            QVERIFY(q->isVisible());
            QVERIFY(q->Timer2->isActive());
            QCOMPARE(Run.ElapsedSeconds, elapsed);
            QCOMPARE(q->windowTitle(), QString("  Вопрос № %1").arg(pause + 1));
        }
        QCOMPARE(Run.PauseCount, qint16(4));
        QVERIFY(!q->btnPAUSE->isEnabled());
        q->SubmitAnswer();
        QVERIFY(!q->btnPAUSE->isEnabled());
    }

    void pauseRequestedOnTheLastQuestionIsNeverTaken() {
        frmFullTest().show();
        QTest::mouseClick(frmFullTest().get()->cmdSTART, Qt::LeftButton);
        FullTST* q = fullTST().get();
        q->SubmitAnswer();
        q->SubmitAnswer();
        q->RequestPause();
        q->SubmitAnswer();
        QVERIFY(!frmPAUSE().isLoaded());
        QVERIFY(!q->isVisible());
    }

    void planWindowComesToTheFrontWithoutReload() {
        testdata::write(
            folder.appPath, "data/htm/plan.htm",
            testdata::cp1251("<html><body>План <a href=\"other.htm\">дальше</a></body></html>"));
        testdata::write(folder.appPath, "data/htm/other.htm",
                        testdata::cp1251("<html><body>Другая</body></html>"));
        frmPlan().show();
        FrmPlan* plan = frmPlan().get();
        QCOMPARE(plan->windowTitle(), QString("План работы"));
        QCOMPARE(plan->WB2()->CurrentPage(), AppPath + "\\data\\htm\\plan.htm");
        emit plan->WB2()->anchorClicked(QUrl("other.htm"));
        QVERIFY(plan->WB2()->toPlainText().contains("Другая"));
        frmPlan().show();
        QCOMPARE(frmPlan().get(), plan);
        QVERIFY(plan->WB2()->toPlainText().contains("Другая"));
        QTest::mouseClick(plan->btnExit(), Qt::LeftButton);
        QVERIFY(!frmPlan().isLoaded());
        frmPlan().show();
        QVERIFY(frmPlan().get()->WB2()->toPlainText().contains("План"));
    }

    void helpWindowShowsTheHelpPage() {
        frmHelp().show();
        QCOMPARE(frmHelp().get()->windowTitle(), QString("Помощь"));
        QCOMPARE(frmHelp().get()->WB2()->CurrentPage(), AppPath + "\\data\\htm\\help.htm");
        frmHelp().get()->close();
        QVERIFY(!frmHelp().isLoaded());
    }
};

QTEST_MAIN(TestViewerPause)
#include "tst_viewerpause.moc"
