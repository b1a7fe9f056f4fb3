#pragma once

// The builders every window makes its controls with: each control gets its
// design name as objectName and a Russian accessible name (screen readers,
// tests and the desktop's accessibility interface find it by them), and is
// placed in twips through the one helper.  Colours are the designs' own.

#include <QColor>
#include <QRectF>
#include <QString>

#include <functional>

class QGroupBox;
class QLabel;
class QPixmap;
class QPushButton;
class QSize;
class QWidget;

namespace controls {

// A design colour, written &H00BBGGRR& in the designs (blue in the high byte).
QColor designColour(QRgb bgr);

// The design name and the accessible name.
void name(QWidget* w, const QString& objectName, const QString& accessibleName);

// Places a control at `place` (Left, Top, Width, Height in twips); a place
// without a size only moves it, for controls that size themselves.
void place(QWidget* w, const QRectF& place);

// A new control of type W on `parent`, named and placed.
template <class W>
W* add(QWidget* parent, const QString& objectName, const QString& accessibleName,
       const QRectF& where = {}) {
    auto* w = new W(parent);
    name(w, objectName, accessibleName);
    place(w, where);
    return w;
}

// Text colour of an enabled control (a disabled one keeps the toolkit's grey
// text) and, when `background` is valid, a filled background.
void setColours(QWidget* w, const QColor& text, const QColor& background = QColor());

// Text colour in every state, for labels and buttons alike (window text and
// button text).
void setTextColour(QWidget* w, const QColor& text);

// A command button with its caption as accessible name, the tooltip, the
// skin pointer, and a caption that wraps when it is wider than the button.
QPushButton* button(QWidget* parent, const QString& objectName, const QString& caption,
                    const QString& toolTip, const QRectF& where);

// A button that shows a picture drawn for its size (4 pixels to spare) in
// place of a caption, with the skin pointer.
QPushButton* pictureButton(QWidget* parent, const QString& objectName,
                           const QString& accessibleName, const QRectF& where,
                           const std::function<QPixmap(const QSize&)>& picture);

// A label whose caption is its accessible name.  It shows its text as
// written, never as HTML: the labels show texts of the data files (a
// question, its topic, the test's name), and no caption is meant as markup.
QLabel* label(QWidget* parent, const QString& objectName, const QString& caption,
              const QRectF& where);

// A label whose caption wraps within its place, from the top left.
QLabel* textLabel(QWidget* parent, const QString& objectName, const QString& caption,
                  const QRectF& where);

// The most characters of one text of a data file that a control is given.
// Qt lays out a control's whole text at every paint and whenever it works
// out the control's size from it, so a text as long as the largest data file
// (16 MiB) would hold a window for seconds each time; one of this length
// takes a few tens of milliseconds at most.  No control shows more than
// about a thousand characters of one text (the question box a few lines,
// the topic and an answer one line each, the test's name a dozen lines),
// and each lays its text out from the top, centring it vertically only on a
// line of its own, so the beginning of this length shows as the whole text
// does.  Only a word, or a run of blanks or of characters that show
// nothing, longer than this can make a text show otherwise.
inline constexpr qsizetype MaxShownText = 16 * 1024;

// A text of a data file as a control is given it: the whole text up to
// MaxShownText characters, else its beginning of that many, one fewer when
// the cut would split a character written as a surrogate pair.
QString shownText(const QString& text);

// A text of a data file as a button's caption shows it: its shownText, with
// each "&" doubled, for a button takes "&" for the mark of its shortcut key.
QString buttonText(const QString& text);

// Sets a window's title to a text of a data file as written: its shownText
// (the window system shows far less of a title), with each "[*]" doubled,
// for the window system takes "[*]" for the place of the modified mark.
// windowTitle() then gives the doubled form.
void setWindowTitleAsWritten(QWidget* window, const QString& title);

// A frame around a group of controls; its caption is its accessible name
// unless another is given.
QGroupBox* frame(QWidget* parent, const QString& objectName, const QString& caption,
                 const QRectF& where, const QString& accessibleName = QString());

// A panel of a lesson window: a frame whose caption is bold MS Sans Serif
// 9.75 in dark blue (&H00C00000&).  The font is the frame's, so controls put
// on it take it too unless they are given their own.
QGroupBox* panel(QWidget* parent, const QString& objectName, const QString& caption,
                 const QRectF& where = {});

} // namespace controls
