#include "platform/Controls.h"

#include "platform/DesignFont.h"
#include "platform/PictureBox.h"
#include "platform/Twips.h"
#include "platform/WrapButton.h"

#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace controls {

QColor designColour(QRgb bgr) {
    return QColor(int(bgr & 0xff), int((bgr >> 8) & 0xff), int((bgr >> 16) & 0xff));
}

void name(QWidget* w, const QString& objectName, const QString& accessibleName) {
    w->setObjectName(objectName);
    w->setAccessibleName(accessibleName);
}

void place(QWidget* w, const QRectF& where) {
    if (where.width() == 0 && where.height() == 0)
        w->move(twips::point(where.x(), where.y()));
    else
        w->setGeometry(twips::rect(where.x(), where.y(), where.width(), where.height()));
}

void setColours(QWidget* w, const QColor& text, const QColor& background) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Active, QPalette::WindowText, text);
    pal.setColor(QPalette::Inactive, QPalette::WindowText, text);
    if (background.isValid()) {
        pal.setColor(QPalette::Window, background);
        w->setAutoFillBackground(true);
    }
    w->setPalette(pal);
}

void setTextColour(QWidget* w, const QColor& text) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, text);
    pal.setColor(QPalette::ButtonText, text);
    w->setPalette(pal);
}

QPushButton* button(QWidget* parent, const QString& objectName, const QString& caption,
                    const QString& toolTip, const QRectF& where) {
    auto* b = new WrapButton(caption, parent);
    name(b, objectName, caption);
    b->setToolTip(toolTip);
    place(b, where);
    b->setCursor(skinPointer());
    return b;
}

QPushButton* pictureButton(QWidget* parent, const QString& objectName,
                           const QString& accessibleName, const QRectF& where,
                           const std::function<QPixmap(const QSize&)>& picture) {
    auto* b = add<QPushButton>(parent, objectName, accessibleName, where);
    b->setIcon(picture(b->size()));
    b->setIconSize(b->size() - QSize(4, 4));
    b->setCursor(skinPointer());
    return b;
}

QLabel* label(QWidget* parent, const QString& objectName, const QString& caption,
              const QRectF& where) {
    auto* l = new QLabel(parent);
    l->setTextFormat(Qt::PlainText);
    l->setText(caption);
    name(l, objectName, caption);
    place(l, where);
    return l;
}

QLabel* textLabel(QWidget* parent, const QString& objectName, const QString& caption,
                  const QRectF& where) {
    QLabel* l = label(parent, objectName, caption, where);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

QString shownText(const QString& text) {
    if (text.size() <= MaxShownText)
        return text;
    qsizetype length = MaxShownText;
    if (text[length - 1].isHighSurrogate() && text[length].isLowSurrogate())
        --length;
    return text.first(length);
}

QString buttonText(const QString& text) {
    QString shown = shownText(text);
    return shown.replace(QLatin1Char('&'), QLatin1String("&&"));
}

void setWindowTitleAsWritten(QWidget* window, const QString& title) {
    QString shown = shownText(title);
    window->setWindowTitle(shown.replace(QLatin1String("[*]"), QLatin1String("[*][*]")));
}

QGroupBox* frame(QWidget* parent, const QString& objectName, const QString& caption,
                 const QRectF& where, const QString& accessibleName) {
    auto* g = new QGroupBox(caption, parent);
    name(g, objectName, accessibleName.isNull() ? caption : accessibleName);
    place(g, where);
    return g;
}

QGroupBox* panel(QWidget* parent, const QString& objectName, const QString& caption,
                 const QRectF& where) {
    QGroupBox* g = frame(parent, objectName, caption, where);
    g->setFont(designFont("MS Sans Serif", 9.75, true));
    g->setStyleSheet(
        QStringLiteral("QGroupBox::title { color: %1; }").arg(designColour(0xC00000).name()));
    return g;
}

} // namespace controls
