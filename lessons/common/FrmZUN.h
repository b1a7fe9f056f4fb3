#pragma once

#include "platform/Form.h"

class PictureBox;
class QLabel;

namespace lessons {

// The about box of humpswitch and twowire: a picture and three labels that
// credit the authors of the program.  It has no code of its own; its close
// box unloads it.
class FrmZUN : public Form {
    Q_OBJECT
public:
    FrmZUN();

    PictureBox* Image1;
    QLabel* Label1; // the lead-in
    QLabel* Label2; // the authors, in bold
    QLabel* Label3; // what and when

protected:
    void onLoad() override;
};

FormSlot<FrmZUN>& frmZUN();

} // namespace lessons
