#include "shell/PageWindows.h"

#include "platform/PictureBox.h"
#include "platform/QtPagePane.h"
#include "platform/Twips.h"
#include "shell/DesignPictures.h"
#include "shell/core/DataFiles.h"
#include "shell/core/Startup.h"

#include <QPushButton>

namespace shell {

PageWindow::PageWindow(const Design& d) : page_(d.page) {
    setObjectName(QString::fromLatin1(d.name));
    setWindowTitle(d.title);
    setAccessibleName(d.title);
    setWindowIcon(designpictures::windowIcon());
    // Fixed single border, close box, no minimise or maximise box.
    useFixedBorder(false);
    setFixedSize(twips::size(d.clientW, d.clientH));

    wb2_ = new QtPagePane(this);
    wb2_->setObjectName(QStringLiteral("WB2"));
    wb2_->setAccessibleName(d.title);
    wb2_->setGeometry(twips::rect(0, 0, d.paneW, d.paneH));

    btnExit_ = new QPushButton(QStringLiteral("Закрыть"), this);
    btnExit_->setObjectName(QStringLiteral("btnExit"));
    btnExit_->setAccessibleName(QStringLiteral("Закрыть"));
    btnExit_->setGeometry(twips::rect(d.buttonLeft, 7560, 3015, 495));
    btnExit_->setCursor(skinPointer());
    connect(btnExit_, &QPushButton::clicked, this, [this] { unloadSelf(); });
}

void PageWindow::onLoad() {
    WB2()->ShowPage(AppPath + QString::fromLatin1(page_));
    centerOnScreen();
}

FrmPlan::FrmPlan()
    : PageWindow({"frmPlan", QStringLiteral("План работы"), 13320, 8115, 13335, 7455, 5153,
                  files::PlanPage}) {}

FrmHelp::FrmHelp()
    : PageWindow(
          {"frmHelp", QStringLiteral("Помощь"), 13005, 8100, 12975, 7455, 4995, files::HelpPage}) {}

FormSlot<FrmPlan>& frmPlan() {
    static FormSlot<FrmPlan> slot;
    return slot;
}

FormSlot<FrmHelp>& frmHelp() {
    static FormSlot<FrmHelp> slot;
    return slot;
}

} // namespace shell
