#include "lessons/fivewire/FrmMain.h"

#include "lessons/common/ElementPictures.h"
#include "lessons/fivewire/FrmAbout.h"
#include "lessons/fivewire/WindowDesign.h"
#include "platform/DesignFont.h"
#include "platform/PictureBox.h"
#include "platform/QtPagePane.h"
#include "platform/QtVideoPlayer.h"
#include "platform/Twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <cstring>

namespace fivewire {

static_assert(std::is_same_v<std::remove_cvref_t<decltype(SwitchState)>, std::int16_t>);

FrmMain::FrmMain() : ContactLessonWindow(Design, SwitchState, Boxes) {
    P1 = lessons::addElementPicture(All_pic, "P1", QRectF(11520, 3000, 435, 420));

    lblP = new QLabel(QStringLiteral("П"), All_pic);
    lblP->setObjectName(QStringLiteral("Метка8"));
    lblP->setAccessibleName(QStringLiteral("П"));
    lblP->setFont(designFont("MS Sans Serif", 8.25, true));
    lblP->setAttribute(Qt::WA_TransparentForMouseEvents);
    lblP->setGeometry(twips::rect(5040, 2760, 255, 255));

    // Not in the lock group, and with the standard pointer.
    btnRemoveHighlighting = new QPushButton(QStringLiteral("Убрать выделение"), Frame1);
    btnRemoveHighlighting->setObjectName(QStringLiteral("Комманда17"));
    btnRemoveHighlighting->setAccessibleName(QStringLiteral("Убрать выделение"));
    btnRemoveHighlighting->setGeometry(twips::rect(120, 1200, 3495, 255));
    // The window's font, as every other control of the panel has it.
    btnRemoveHighlighting->setFont(font());
    connect(btnRemoveHighlighting, &QPushButton::clicked, this, &FrmMain::RemoveHighlighting);
}

FrmMain::~FrmMain() = default;

void FrmMain::RemoveHighlighting() {
    All_pic->loadPicture(literal(files::BaseSchematic));
    lesson().ClearHighlights();
}

void FrmMain::prepareLesson() {
    lesson().InitLessonState();
}

void FrmMain::firstActivation() {
    All_pic->loadPicture(literal(files::BaseSchematic));
}

void FrmMain::lessonStarted() {
    lesson().RedrawScheme();
}

FormSlotBase& FrmMain::AboutBox() {
    return frmAbout();
}

FormSlot<FrmMain>& frmMain() {
    static FormSlot<FrmMain> slot;
    return slot;
}

} // namespace fivewire
