#pragma once

#include "platform/Form.h"

#include <QColor>
#include <QPixmap>
#include <QVector>

class QLabel;
class PictureButton;

// The borderless test windows (intro, pause, result): painted with a
// background picture, moved by a press of any mouse button on the bare
// background, and fitted with picture buttons whose pictures follow the
// pointer:
//  - movement over a reset surface (the background and one label) gives
//    every button its normal picture;
//  - movement over a button gives it its pointer-over picture and every
//    other button its normal one;
//  - movement over the other labels changes nothing.
// Pictures are read from disk at every such event.
class SkinnedWindow : public Form {
    Q_OBJECT
public:
    // Every picture button, in the order the pointer handlers assign them.
    const QVector<PictureButton*>& skinButtons() const { return buttons_; }

    // The pointer handlers, callable directly.
    void resetSkin();
    void pointerOver(PictureButton* button);

protected:
    SkinnedWindow(const char* name, double widthTw, double heightTw, const QPixmap& background);

    // A picture button at a place in twips, with its skin pictures named
    // relative to the skin folder.
    PictureButton* addSkinButton(const char* name, const QString& accessible, double leftTw,
                                 double topTw, const char* normal, const char* overFile);

    struct LabelStyle {
        const char* family;
        double points;
        bool bold = false;
        bool italic = false;
        QColor colour;
        Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop;
        bool wrap = false;
        bool sizeToText = false;
    };
    // A transparent label; a reset label resets the skin on pointer
    // movement, any other label swallows the movement.
    QLabel* addLabel(const char* name, double leftTw, double topTw, double widthTw, double heightTw,
                     const LabelStyle& style, bool resetSurface);

    void paintEvent(QPaintEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QPixmap background_;
    QVector<PictureButton*> buttons_;
};

// Sets a label's text; a label sized to its text grows or shrinks with it,
// keeping its top-left corner.
void setLabelText(QLabel* label, const QString& text);
