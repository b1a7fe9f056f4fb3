#pragma once

#include "platform/Form.h"

class QtPagePane;
class QPushButton;

namespace shell {

// A plain window with one page of the data folder in a page pane and a
// "Закрыть" button below it: the plan window and the help window.  Showing
// a window that is open only brings it to the front; the page is opened
// again only after the window was closed.
class PageWindow : public Form {
    Q_OBJECT
public:
    QtPagePane* WB2() const { return wb2_; }
    QPushButton* btnExit() const { return btnExit_; }

protected:
    struct Design {
        const char* name;
        QString title;
        double clientW, clientH;
        double paneW, paneH;
        double buttonLeft;
        const char* page;
    };
    explicit PageWindow(const Design& design);
    void onLoad() override;

private:
    QtPagePane* wb2_;
    QPushButton* btnExit_;
    const char* page_;
};

class FrmPlan : public PageWindow {
    Q_OBJECT
public:
    FrmPlan();
};

class FrmHelp : public PageWindow {
    Q_OBJECT
public:
    FrmHelp();
};

FormSlot<FrmPlan>& frmPlan();
FormSlot<FrmHelp>& frmHelp();

} // namespace shell
