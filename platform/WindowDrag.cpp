#include "platform/WindowDrag.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace {

// Follows the pointer until any mouse button is released.
class ManualMove : public QObject {
public:
    explicit ManualMove(QWidget* window)
        : window_(window), grab_(QCursor::pos()), origin_(window->pos()) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (!window_) {
            finish();
            return false;
        }
        switch (e->type()) {
        case QEvent::MouseMove: {
            auto* me = static_cast<QMouseEvent*>(e);
            window_->move(origin_ + (me->globalPosition().toPoint() - grab_));
            return true;
        }
        case QEvent::MouseButtonRelease:
            finish();
            return true;
        default:
            return false;
        }
    }

private:
    void finish() {
        qApp->removeEventFilter(this);
        deleteLater();
    }

    QPointer<QWidget> window_;
    QPoint grab_;
    QPoint origin_;
};

} // namespace

void StartWindowDrag(QWidget* window) {
    if (!window)
        return;
    window = window->window();
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    QWindow* handle = window->windowHandle();
    if (handle && handle->startSystemMove())
        return;
    new ManualMove(window);
}
