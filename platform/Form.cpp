#include "platform/Form.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>

Form::Form(QWidget* parent) : QWidget(parent, Qt::Window) {}

Form::~Form() = default;

bool Form::unloadSelf() {
    if (slot_)
        return slot_->unload();
    bool cancel = false;
    onQueryUnload(cancel);
    if (cancel)
        return false;
    unloading_ = true;
    onUnload();
    hide();
    deleteLater();
    return true;
}

void Form::centerOnScreen() {
    QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect avail = screen->availableGeometry();
    const QSize outer = frameGeometry().size().expandedTo(size());
    move(avail.center() - QPoint(outer.width() / 2, outer.height() / 2));
}

void Form::useFixedBorder(bool minimiseBox) {
    Qt::WindowFlags flags =
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    if (minimiseBox)
        flags |= Qt::WindowMinimizeButtonHint;
    setWindowFlags(flags);
}

bool Form::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate && !unloading_)
        onActivate();
    return QWidget::event(e);
}

void Form::closeEvent(QCloseEvent* e) {
    // The close box unloads the window; the slot decides whether it goes.
    e->ignore();
    if (!unloading_)
        unloadSelf();
}

void Form::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (!unloading_)
        onResize();
}

void Form::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange && !unloading_)
        onResize();
}

void Form::hideEvent(QHideEvent* e) {
    QWidget::hideEvent(e);
    emit hidden();
}

namespace {
void bringToFront(QWidget* w) {
    // The offscreen platform has no stacking order to change.
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        w->raise();
    w->activateWindow();
}
} // namespace

FormSlotBase::~FormSlotBase() = default;

Form* FormSlotBase::baseForm() {
    if (!form_) {
        Form* f = create();
        f->slot_ = this;
        form_ = f;
        f->onLoad();
    }
    return form_.data();
}

bool FormSlotBase::unload() {
    Form* f = form_.data();
    if (!f || f->unloading_)
        return true;
    bool cancel = false;
    f->onQueryUnload(cancel);
    if (cancel)
        return false;
    f->unloading_ = true;
    f->onUnload();
    // The window may be in the middle of one of its own handlers; it goes
    // away when control returns to the event loop.  From now on the slot is
    // empty and the next use loads a fresh window.
    if (form_ == f)
        form_.clear();
    f->slot_ = nullptr;
    f->hide();
    f->deleteLater();
    return true;
}

void FormSlotBase::show() {
    Form* f = baseForm();
    if (!f || f->unloading_) {
        if (f)
            f->show();
        return;
    }
    f->show();
    bringToFront(f);
}

void FormSlotBase::showModal() {
    QPointer<Form> f = baseForm();
    if (!f)
        return;
    f->setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    QObject::connect(f.data(), &Form::hidden, &loop, &QEventLoop::quit);
    QObject::connect(f.data(), &QObject::destroyed, &loop, &QEventLoop::quit);
    f->show();
    bringToFront(f);
    if (f && f->isVisible() && !f->isUnloading())
        loop.exec(QEventLoop::DialogExec);
    if (f)
        f->setWindowModality(Qt::NonModal);
}

void FormSlotBase::hide() {
    if (form_)
        form_->hide();
}
