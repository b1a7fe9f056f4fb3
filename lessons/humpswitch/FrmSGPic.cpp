#include "lessons/humpswitch/FrmSGPic.h"

#include "lessons/humpswitch/WindowFiles.h"
#include "platform/Controls.h"
#include "platform/PictureBox.h"
#include "platform/Twips.h"
#include "shell/DesignPictures.h"
#include "shell/core/Startup.h"

namespace humpswitch {

FrmSG_pic::FrmSG_pic() {
    setObjectName(QStringLiteral("frmSG_pic"));
    setWindowTitle(QStringLiteral("Фото блока СГ-76М"));
    setAccessibleName(windowTitle());
    setWindowIcon(designpictures::windowIcon());
    resize(twips::size(9705, 10515));

    pic_sg = controls::add<PictureBox>(this, QStringLiteral("pic_sg"),
                                       QStringLiteral("Фото блока СГ-76М"));
    pic_sg->setToolTip(QStringLiteral("Нажми, покажу другую картинку "));
    connect(pic_sg, &PictureBox::clicked, this, &FrmSG_pic::pic_sg_Click);
}

void FrmSG_pic::onLoad() {
    pic_sg->loadPicture(shell::AppPath + QLatin1String(files::Photo1));
    PhotoNo = 1;
    FitToPicture();
    centerOnScreen();
}

void FrmSG_pic::showEvent(QShowEvent* e) {
    Form::showEvent(e);
    // The load handler fitted the window before it had a frame; now that it
    // is on screen, the frame is taken from the photo as on every click.
    if (!fittedOnScreen_) {
        fittedOnScreen_ = true;
        FitToPicture();
    }
}

void FrmSG_pic::pic_sg_Click() {
    if (PhotoNo == 1) {
        pic_sg->loadPicture(shell::AppPath + QLatin1String(files::Photo2));
        PhotoNo = 2;
    } else {
        pic_sg->loadPicture(shell::AppPath + QLatin1String(files::Photo1));
        PhotoNo = 1;
    }
    FitToPicture();
}

void FrmSG_pic::FitToPicture() {
    // The frame is known only once the window is on screen; before that the
    // outer size is the client size.
    const QSize frame = isVisible() ? frameGeometry().size() - size() : QSize(0, 0);
    resize(std::max(1, pic_sg->width() - frame.width()),
           std::max(1, pic_sg->height() - frame.height()));
}

FormSlot<FrmSG_pic>& frmSG_pic() {
    static FormSlot<FrmSG_pic> slot;
    return slot;
}

} // namespace humpswitch
