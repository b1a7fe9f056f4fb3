#include "shell/PageWindows.h"

#include "platform/Controls.h"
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

    wb2_ =
        controls::add<QtPagePane>(this, QStringLiteral("WB2"), d.title, {0, 0, d.paneW, d.paneH});

    btnExit_ = controls::button(this, QStringLiteral("btnExit"), QStringLiteral("Закрыть"),
                                QString(), {d.buttonLeft, 7560, 3015, 495});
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
