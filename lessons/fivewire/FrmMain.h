#pragma once

#include "lessons/common/ChainLessonWindow.h"
#include "lessons/fivewire/Lesson.h"

#include <array>
#include <memory>

class PictureBox;
class QLabel;
class QPushButton;

namespace fivewire {

// The lesson window of fivewire: the five-wire schematic with its relay,
// contact, lamp and handle pictures, the explanation page under it, the
// video beside it, and at the right the analysis panel (throws, demos, the
// step buttons) or the test panel.
class FrmMain : public lessons::ChainLessonWindow {
    Q_OBJECT
public:
    FrmMain();
    ~FrmMain() override;

    // The element pictures, in the order of Boxes.
    std::array<PictureBox*, BoxCount> boxes;
    PictureBox* Handl1;                 // one of the boxes
    PictureBox* P1;                     // the lesson draws nothing into it
    QLabel* lblP;                       // Метка8, "П" on the schematic
    QPushButton* btnRemoveHighlighting; // Комманда17, "Убрать выделение"

    Lesson& lesson() { return *lesson_; }

    // "Убрать выделение": the base schematic, every highlight plain; the
    // positions, the switch position and the page stay.
    void RemoveHighlighting();

    FormSlotBase& AboutBox() override;

protected:
    void runStage(int chain, int stage) override;
    void clearHighlights() override;
    void prepareLesson() override;
    void firstActivation() override;
    void lessonStarted() override;

private:
    std::unique_ptr<Lesson> lesson_;
};

FormSlot<FrmMain>& frmMain();

} // namespace fivewire
