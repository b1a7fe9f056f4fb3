#pragma once

#include "platform/Form.h"

class QPushButton;
class QTimer;
class PictureBox;

namespace shell {

// The picture viewer of a question with a drawing: the picture at 50 % at
// first, zoomed out and in by two buttons in steps of 10 (not below 30 %),
// toggled between 100 % and 30 % by a double-click, moved by dragging the
// picture, with a title that scrolls one character every 200 ms.
class PICview : public Form {
    Q_OBJECT
public:
    PICview();

    PictureBox* Image1;
    QPushButton* comm1;
    QPushButton* comm2;
    QTimer* timer;

    qint16 Zoom = 50;
    QString PicName;
    QString PicDir;
    double NatW = 0, NatH = 0; // twips
    qint16 ChromeH = 0;        // twips
    QString TitleText;
    // The window's outer width and height as last laid out, in twips.
    double WindowWidth = 0, WindowHeight = 0;

    void comm1_Click();
    void comm2_Click();
    void Image1_DblClick();
    void timer_Timer();

    // The natural size used when the picture cannot be read: the viewer
    // still opens, empty, at this size.
    static constexpr double MissingW = 3000, MissingH = 2000;

protected:
    void onLoad() override;
    void onUnload() override;

private:
    void loadPicture();
    // Lays the window out for Zoom; false (and nothing changed) when the
    // window would not fit on the screen or its size in twips would leave
    // 16 bits, unless forced.
    bool layOut(double extraHeight, bool force = false);
    void measureChrome();
};

} // namespace shell
