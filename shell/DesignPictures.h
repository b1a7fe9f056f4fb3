#pragma once

#include <QPixmap>

// Pictures that belong to the window designs rather than to the data
// folder: backgrounds of the borderless test windows, the initial pictures of
// two picture buttons, the pictures of the question screen's buttons, and
// the window icon.  They are drawn here at the sizes the designs give.
namespace designpictures {

QPixmap introBackground();  // 560 x 291
QPixmap resultBackground(); // 495 x 295
QPixmap pauseBackground();  // 401 x 203
// The initial picture of the result and pause screens' buttons (212 x 29).
QPixmap returnButton();
// The question screen's OK and pause buttons and its small picture.
QPixmap okKey(QSize size);
QPixmap pauseKey(QSize size);
QPixmap questionMark(QSize size);
QPixmap windowIcon();

} // namespace designpictures
