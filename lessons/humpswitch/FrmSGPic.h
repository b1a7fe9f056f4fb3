#pragma once

#include "platform/Form.h"

class PictureBox;

namespace humpswitch {

// The photo window of the SG-76M unit: two photos that a click on the photo
// alternates; the window takes the size of the photo it shows.
class FrmSG_pic : public Form {
    Q_OBJECT
public:
    FrmSG_pic();

    PictureBox* pic_sg;
    // Which photo is shown, 1 or 2.
    qint16 PhotoNo = 1;

    // The window's outer size (title bar and border included) := the size
    // of pic_sg, so the frame covers the photo's right and bottom edges.
    void FitToPicture();

    // Click of pic_sg: the other photo.
    void pic_sg_Click();

protected:
    void onLoad() override;
    void showEvent(QShowEvent* e) override;

private:
    bool fittedOnScreen_ = false;
};

FormSlot<FrmSG_pic>& frmSG_pic();

} // namespace humpswitch
