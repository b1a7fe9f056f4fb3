#include "shell/SkinnedWindow.h"

#include "platform/Controls.h"
#include "platform/DesignFont.h"
#include "platform/PictureBox.h"
#include "platform/Twips.h"
#include "platform/WindowDrag.h"
#include "shell/DesignPictures.h"
#include "shell/core/Startup.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

SkinnedWindow::SkinnedWindow(const char* name, double widthTw, double heightTw,
                             const QPixmap& background)
    : background_(background) {
    setObjectName(QString::fromLatin1(name));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setFixedSize(twips::size(widthTw, heightTw));
    setMouseTracking(true);
    setWindowIcon(designpictures::windowIcon());
}

PictureButton* SkinnedWindow::addSkinButton(const char* name, const QString& accessible,
                                            double leftTw, double topTw, const char* normal,
                                            const char* overFile) {
    auto* button = new PictureButton(this);
    controls::name(button, QString::fromUtf8(name), accessible);
    button->setCaption(accessible);
    button->setToolTip(QString());
    button->move(twips::point(leftTw, topTw));
    button->setSkin(shell::SkinPath + QString::fromLatin1(normal),
                    shell::SkinPath + QString::fromLatin1(overFile));
    connect(button, &PictureBox::mouseMoved, this, [this, button] { pointerOver(button); });
    buttons_.push_back(button);
    return button;
}

QLabel* SkinnedWindow::addLabel(const char* name, double leftTw, double topTw, double widthTw,
                                double heightTw, const LabelStyle& style, bool resetSurface) {
    auto* label = new QLabel(this);
    label->setObjectName(QString::fromUtf8(name));
    label->setGeometry(twips::rect(leftTw, topTw, widthTw, heightTw));
    label->setFont(designFont(style.family, style.points, style.bold, style.italic));
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, style.colour);
    label->setPalette(pal);
    // The labels show texts of the data files (the test's name) as written,
    // never as HTML.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(style.align);
    label->setWordWrap(style.wrap);
    label->setAutoFillBackground(false);
    label->setProperty("sizeToText", style.sizeToText);
    if (resetSurface) {
        label->setMouseTracking(true);
        label->installEventFilter(this);
    }
    // No label passes a press or pointer movement to the background: a press
    // on a label does not drag the window, and movement over a label without
    // a handler keeps the buttons as they are.
    label->setAttribute(Qt::WA_NoMousePropagation);
    return label;
}

void setLabelText(QLabel* label, const QString& text) {
    label->setText(text);
    label->setAccessibleName(text);
    if (label->property("sizeToText").toBool()) {
        label->adjustSize();
        return;
    }
    // Fonts that stand in for the designs' own can run taller: the box grows
    // downwards rather than cut the text off.
    const int needed =
        label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height();
    if (needed > label->height())
        label->resize(label->width(), needed);
}

void SkinnedWindow::resetSkin() {
    for (PictureButton* b : buttons_)
        b->showNormal();
}

void SkinnedWindow::pointerOver(PictureButton* button) {
    for (PictureButton* b : buttons_) {
        if (b == button)
            b->showPointerOver();
        else
            b->showNormal();
    }
}

void SkinnedWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawPixmap(rect(), background_);
}

void SkinnedWindow::mouseMoveEvent(QMouseEvent* e) {
    resetSkin();
    e->accept();
}

void SkinnedWindow::mousePressEvent(QMouseEvent* e) {
    e->accept();
    StartWindowDrag(this);
}

bool SkinnedWindow::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::MouseMove && qobject_cast<QLabel*>(watched))
        resetSkin();
    return Form::eventFilter(watched, e);
}
