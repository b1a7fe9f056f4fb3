#pragma once

#include "platform/Form.h"
#include "shell/LessonHost.h"

class QtVideoPlayer;

namespace humpswitch {

// The lesson window of humpswitch.
class FrmMain : public Form, public LessonWindow {
    Q_OBJECT
public:
    FrmMain();

    void Show() override;
    void Hide() override;
    VideoPlayer& MP1() override;

protected:
    void onLoad() override;

private:
    QtVideoPlayer* mp1_;
};

FormSlot<FrmMain>& frmMain();

} // namespace humpswitch
