#include "lessons/common/ClickableLabel.h"

#include <QMouseEvent>

namespace lessons {

void ClickableLabel::mousePressEvent(QMouseEvent* e) {
    pressedInside_ = e->button() == Qt::LeftButton;
    e->accept();
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* e) {
    const bool click =
        pressedInside_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    pressedInside_ = false;
    e->accept();
    if (click)
        emit clicked();
}

} // namespace lessons
