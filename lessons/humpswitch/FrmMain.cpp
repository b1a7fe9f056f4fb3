#include "lessons/humpswitch/FrmMain.h"

#include "lessons/common/LessonCommands.h"
#include "platform/QtVideoPlayer.h"
#include "platform/Twips.h"
#include "shell/core/Startup.h"

#include <QPushButton>

namespace humpswitch {

FrmMain::FrmMain() {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Схема управления горочной стрелкой с блоком СГ-76М"));
    setAccessibleName(windowTitle());
    setFixedSize(twips::size(15195, 10455));
    mp1_ = new QtVideoPlayer(this);
    mp1_->setObjectName(QStringLiteral("MP1"));
    mp1_->setAccessibleName(QStringLiteral("Видеоролик"));
    mp1_->setLeft(10440);
    mp1_->setTop(5040);
    mp1_->setWidth(1515);
    mp1_->setHeight(1920);
    auto* start = new QPushButton(QStringLiteral("Начать тест"), this);
    start->setObjectName(QStringLiteral("btnSTARTtest"));
    start->setAccessibleName(start->text());
    start->setGeometry(twips::rect(10320 + 1200, 3120, 1935, 495));
    connect(start, &QPushButton::clicked, this, [this] { lessons::StartFinalTest(*this); });
}

void FrmMain::onLoad() {
    shell::setLessonWindow(this);
    shell::SoundOn = true;
}

void FrmMain::Show() {
    frmMain().show();
}
void FrmMain::Hide() {
    hide();
}
VideoPlayer& FrmMain::MP1() {
    return *mp1_;
}

FormSlot<FrmMain>& frmMain() {
    static FormSlot<FrmMain> slot;
    return slot;
}

} // namespace humpswitch
