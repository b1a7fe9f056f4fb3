#include "lessons/twowire/FrmMain.h"

#include "lessons/common/ClickableLabel.h"
#include "lessons/common/ElementPictures.h"
#include "lessons/common/FrmZUN.h"
#include "lessons/common/PictureLoad.h"
#include "lessons/twowire/WindowDesign.h"
#include "platform/PictureBox.h"
#include "platform/QtPagePane.h"
#include "platform/QtVideoPlayer.h"

#include <QLabel>
#include <QPushButton>
#include <algorithm>

namespace twowire {

namespace {

// The design size of an element box (twips).
QSizeF designSize(const BoxRow& row) {
    const std::string_view name = row.name;
    const BoxSize& size = *std::find_if(std::begin(BoxSizes), std::end(BoxSizes),
                                        [&](const BoxSize& s) { return name == s.name; });
    return QSizeF(size.width, size.height);
}

} // namespace

// The window's own schematic is the base picture of the data folder, the
// element boxes at their design places and sizes on it.
FrmMain::FrmMain() : ContactLessonWindow(Design, SwitchState, Boxes, designSize) {
    All_pic->setAccessibleName(QStringLiteral("Двухпроводная схема управления стрелкой"));
    All_pic->loadPicture(literal(files::BaseSchematic));
    about->setCursor(skinPointer());
    // The two rows repeat their captions; the row's heading tells them apart.
    const QString plusToMinus = QString::fromUtf8(Design.plusToMinusHeading.text);
    const QString minusToPlus = QString::fromUtf8(Design.minusToPlusHeading.text);
    for (std::size_t i = 0; i < std::size(StepButtons); ++i)
        stepButtons[i]->setAccessibleDescription(StepButtons[i].chain == 1 ? plusToMinus
                                                                           : minusToPlus);
    btnWARK_to_minus->setAccessibleDescription(plusToMinus);
    btnWARK_to_plus->setAccessibleDescription(minusToPlus);
    // "+" puts the video over most of the window, panels included; the size
    // buttons, their label and the `about` hotspot lie outside it and stay
    // in front.
    player->raise();
    findChild<QLabel*>(QStringLiteral("Метка7"))->raise();
    BTN_umensh->raise();
    BTN_uvelich->raise();
    about->raise();

    // The element pictures the window starts with: the circuit at rest with
    // the switch in plus, as the first step of the throw to minus has it,
    // without its path, and the handle as a finished throw to plus leaves
    // it (that first step shows it already turned to minus).  The circuit
    // state itself stays unwritten until the first step.
    lessons::ContactLayout atRest = lessons::findStage(Steps, 1, 1)->snapshot.words;
    atRest.Handl_pos = lessons::findStage(Steps, 2, 7)->snapshot.words.Handl_pos;
    lessons::clearHighlightWords(atRest);
    lessons::drawPictures(lessons::contactPictureLoads(atRest, Boxes), targets());
}

FrmMain::~FrmMain() = default;

FormSlotBase& FrmMain::AboutBox() {
    return lessons::frmZUN();
}

FormSlot<FrmMain>& frmMain() {
    static FormSlot<FrmMain> slot;
    return slot;
}

} // namespace twowire
