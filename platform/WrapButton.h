#pragma once

#include <QPushButton>

// A command button whose caption breaks into lines when it is wider than
// the button, as the lesson windows' buttons were designed.
class WrapButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* e) override;
};
