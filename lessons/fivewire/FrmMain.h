#pragma once

#include "lessons/common/ContactLessonWindow.h"
#include "lessons/fivewire/Lesson.h"

class PictureBox;
class QLabel;
class QPushButton;

namespace fivewire {

// The lesson window of fivewire: the five-wire schematic with its relay,
// contact, lamp and handle pictures, the explanation page under it, the
// video beside it, and at the right the analysis panel (throws, demos, the
// step buttons) or the test panel.
class FrmMain : public lessons::ContactLessonWindow<fivewire::Lesson, fivewire::BoxCount> {
    Q_OBJECT
public:
    FrmMain();
    ~FrmMain() override;

    PictureBox* P1;                     // the lesson draws nothing into it
    QLabel* lblP;                       // Метка8, "П" on the schematic
    QPushButton* btnRemoveHighlighting; // Комманда17, "Убрать выделение"

    // "Убрать выделение": the base schematic, every highlight plain; the
    // positions, the switch position and the page stay.
    void RemoveHighlighting();

    FormSlotBase& AboutBox() override;

protected:
    void prepareLesson() override;
    void firstActivation() override;
    void lessonStarted() override;
};

FormSlot<FrmMain>& frmMain();

} // namespace fivewire
