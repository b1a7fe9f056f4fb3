#pragma once

#include <QLabel>

namespace lessons {

// A label that answers a click (the lesson windows' `about` hotspot and the
// schematic labels that open the photo window).  A click is a press and a
// release of the left button inside the label; a disabled label takes none.
class ClickableLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    bool pressedInside_ = false;
};

} // namespace lessons
