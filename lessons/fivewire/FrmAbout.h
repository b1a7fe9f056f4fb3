#pragma once

#include "platform/Form.h"

class PictureBox;
class QLabel;
class QPushButton;

namespace fivewire {

// fivewire's about box: black and borderless, centred on the screen, with
// no taskbar entry; a picture, three grey labels (a caption under the
// picture, a dedication to the school, a statement of rights) and the
// button "закрыть", which unloads it.
class FrmAbout : public Form {
    Q_OBJECT
public:
    FrmAbout();

    PictureBox* Image1;
    QLabel* Label1;        // under the picture
    QLabel* Label2;        // the dedication
    QLabel* Label3;        // the rights
    QPushButton* Command1; // "закрыть"

protected:
    void onLoad() override;
};

FormSlot<FrmAbout>& frmAbout();

} // namespace fivewire
