#include "shell/PauseScreen.h"

#include "platform/PictureBox.h"
#include "shell/DesignPictures.h"
#include "shell/TestWindows.h"
#include "shell/core/DataFiles.h"
#include "shell/core/Startup.h"
#include "shell/core/TestRun.h"

#include <QLabel>

namespace shell {

FrmPAUSE::FrmPAUSE() : SkinnedWindow("frmPAUSE", 6030, 3045, designpictures::pauseBackground()) {
    setWindowTitle(QStringLiteral("Передышка"));
    setAccessibleName(windowTitle());
    const SkinnedWindow::LabelStyle yellow{
        "Verdana", 14.25, true, true, QColor(192, 192, 0), Qt::AlignHCenter | Qt::AlignTop};
    Метка1 = addLabel("Метка1", 480, 840, 5145, 420, yellow, false);
    Метка2 = addLabel("Метка2", 240, 1320, 5535, 375, yellow, false);
    setLabelText(Метка2, QStringLiteral("У вас осталась только 1 пауза"));
    Метка3 = addLabel("Метка3", 360, 1800, 5415, 285,
                      {"Times New Roman", 14.25, false, false, QColor(224, 224, 224),
                       Qt::AlignHCenter | Qt::AlignTop},
                      true);
    Комманда1 = addSkinButton("Комманда1", QStringLiteral("Продолжить тест"), 1425, 2450,
                              files::PauseReturn, files::PauseReturnMove);
    Комманда1->setDesignPicture(designpictures::returnButton(), QStringLiteral("design"));
    connect(Комманда1, &PictureBox::clicked, this, &FrmPAUSE::Комманда1_Click);
}

QString FrmPAUSE::pausesLeftText(int pauseCount) {
    switch (pauseCount) {
    case 1:
        return QStringLiteral("У Вас есть еще 2 паузы");
    case 2:
        return QStringLiteral("У вас осталась только 1 пауза");
    case 3:
        return QStringLiteral("Это ваша последняя пауза");
    default:
        return QString();
    }
}

void FrmPAUSE::onLoad() {
    setLabelText(Метка1, QStringLiteral("Вы взяли тайм-аут"));
    const QString left = pausesLeftText(Run.PauseCount);
    if (!left.isEmpty())
        setLabelText(Метка2, left);
    setLabelText(Метка3, QStringLiteral("Как сделаете свои дела жмите на кнопку"));
    Run.PauseRequested = false;
    PlayDirectLooping(files::PauseTuneWav);
    centerOnScreen();
}

void FrmPAUSE::Комманда1_Click() {
    hide();
    frmPAUSE().unload();
}

void FrmPAUSE::onUnload() {
    PlayDirect(files::PauseEndWav);
}

FormSlot<FrmPAUSE>& frmPAUSE() {
    static FormSlot<FrmPAUSE> slot;
    return slot;
}

} // namespace shell
