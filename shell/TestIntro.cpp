#include "shell/TestIntro.h"

#include "platform/Controls.h"
#include "platform/PictureBox.h"
#include "shell/DesignPictures.h"
#include "shell/HandBack.h"
#include "shell/PictureViewer.h"
#include "shell/QuestionScreen.h"
#include "shell/TestWindows.h"
#include "shell/core/DataFiles.h"
#include "shell/core/Profile.h"
#include "shell/core/Startup.h"
#include "shell/core/TestRun.h"

#include <QLabel>

namespace shell {

namespace {
const QString PauseSentence = QStringLiteral(
    " Во время прохождения теста вы можете взять 3 паузы (пауза активируется после ответа на "
    "вопрос).  Итак, готовы?");
}

FrmFullTest::FrmFullTest()
    : SkinnedWindow("frmFullTest", 8400, 4380, designpictures::introBackground()) {
    setAccessibleName(QStringLiteral("Тест"));
    LAB11 = addLabel("LAB11", 360, 720, 7665, 735,
                     {"Verdana", 14.25, true, true, QColor(192, 192, 192),
                      Qt::AlignHCenter | Qt::AlignTop, true},
                     false);
    LABEL1 = addLabel("LABEL1", 375, 1500, 7635, 1905,
                      {"Times New Roman", 14.25, false, false, QColor(192, 192, 0),
                       Qt::AlignHCenter | Qt::AlignTop, true},
                      true);
    LABEL2 = addLabel(
        "LABEL2", 2400, 2160, 3795, 600,
        {"Verdana", 21.75, true, true, QColor(192, 0, 0), Qt::AlignHCenter | Qt::AlignTop}, false);
    setLabelText(LABEL2, QStringLiteral("не закончен..."));
    // The pointer handlers assign the pictures in this order.
    cmdEXIT = addSkinButton("cmdEXIT", QStringLiteral("Выйти из теста"), 5880, 3800,
                            files::IntroCancel, files::IntroCancelMove);
    cmdRETurn = addSkinButton("cmdRETurn", QStringLiteral("Вернуться к уроку"), 100, 3800,
                              files::IntroReturn, files::IntroReturnMove);
    cmdSTART = addSkinButton("cmdSTART", QStringLiteral("Начать тест"), 100, 3800, files::IntroOk,
                             files::IntroOkMove);
    connect(cmdSTART, &PictureBox::clicked, this, &FrmFullTest::cmdSTART_Click);
    connect(cmdEXIT, &PictureBox::clicked, this, &FrmFullTest::cmdEXIT_Click);
    connect(cmdRETurn, &PictureBox::clicked, this, &FrmFullTest::cmdRETurn_Click);
    InitTestScreen();
}

void FrmFullTest::InitTestScreen() {
    cmdEXIT->loadPicture(AppPath + QLatin1String(files::ActivationCancel));
    cmdRETurn->loadPicture(AppPath + QLatin1String(files::ActivationReturn));
    cmdSTART->loadPicture(AppPath + QLatin1String(files::ActivationOk));
}

void FrmFullTest::onLoad() {
    setLabelText(LABEL1, profile().introText);
    setLabelText(LABEL1, LABEL1->text() + PauseSentence);
    cmdRETurn->hide();
    LABEL2->hide();
    ResetTestCounters();
    PrepareTest();
    controls::setWindowTitleAsWritten(this, Bank.TestName);
    setLabelText(LAB11, controls::shownText(Bank.TestName));
    centerOnScreen();
}

void FrmFullTest::onActivate() {
    InitTestScreen();
}

void FrmFullTest::ShowUnfinishedFace() {
    show();
    LABEL1->hide();
    cmdSTART->hide();
    cmdEXIT->hide();
    cmdRETurn->show();
    LABEL2->show();
}

void FrmFullTest::cmdSTART_Click() {
    PlayDirect(files::PickWav);
    hide();
    cmdSTART->hide();
    fullTST().get();
}

void FrmFullTest::cmdEXIT_Click() {
    if (Run.PicViewOpen) {
        picView().unload();
        Run.PicViewOpen = false;
    }
    PlayDirect(files::ExitTestWav);
    fullTST().unload();
    frmFullTest().unload();
}

void FrmFullTest::cmdRETurn_Click() {
    frmFullTest().unload();
    fullTST().unload();
    ReturnToLesson(ReturnButtonHandBack.entry, ReturnButtonHandBack.final);
}

void FrmFullTest::onUnload() {
    fullTST().unload();
    ReturnToLesson(profile().introUnload.entry, profile().introUnload.final);
}

FormSlot<FrmFullTest>& frmFullTest() {
    static FormSlot<FrmFullTest> slot;
    return slot;
}

} // namespace shell
