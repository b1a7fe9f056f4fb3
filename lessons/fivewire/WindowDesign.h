#pragma once

// fivewire's lesson window as data: places in twips, captions and texts as
// the window shows them, the step buttons, and the files the window opens
// besides those of the stages.

#include "lessons/common/ChainLessonWindow.h"
#include "lessons/common/ElementPictures.h"
#include "lessons/common/LessonCommands.h"
#include "lessons/fivewire/RunTables.h"
#include "lessons/fivewire/Tables.h"

namespace fivewire {

namespace files {
// The schematic without a stage: after the first activation, every run and
// "Убрать выделение".
inline constexpr const char* BaseSchematic = "\\data\\jpg\\all.bmp";
inline constexpr const char* StartPage = "\\data\\htm\\1.htm";
} // namespace files

using lessons::InMinus;
using lessons::InPlus;
using lessons::StepButtonRow;

// The analysis panel's two columns of step buttons: the throw from minus to
// plus on the left, from plus to minus on the right.  Each writes the
// switch position of its stage, shows the stage and, where marked, rewinds
// the clip.  The buttons of stage 3 (a stage that shows nothing) lie beyond
// the panel's right edge, out of view.  The captions of Комманда8 and
// Комманда9 begin with a Latin C.
// clang-format off
inline constexpr StepButtonRow StepButtons[] = {
    // button        caption               place                      switch   stage  rewind
    {"Комманда2",  "Срабатывание НПС",   {120, 2160, 1695, 495},    InMinus, 2, 1, true},
    {"Комманда4",  "Срабатывание ППС",   {120, 2640, 1695, 495},    InMinus, 2, 2, true},
    {"Комманда6",  "Срабатывание Р",     {7080, 4800, 1335, 615},   InMinus, 2, 3, false},
    {"Комманда1",  "Цепь двигателя",     {120, 3120, 1695, 495},    InMinus, 2, 4, true},
    {"Комманда12", "Идет перевод",       {120, 3600, 1695, 495},    InMinus, 2, 5, false},
    {"Комманда13", "Контрольная цепь",   {120, 4080, 1695, 495},    InPlus,  2, 6, true},
    {"Комманда14", "Контроль на пульте", {120, 4560, 1695, 495},    InPlus,  2, 7, true},
    {"Комманда8",  "Cрабатывание НПС",   {1920, 2160, 1695, 495},   InPlus, 1, 1, true},
    {"Комманда7",  "Срабатывание ППС",   {1920, 2640, 1695, 495},   InPlus,  1, 2, true},
    {"Комманда9",  "Cрабатывание Р",     {9120, 4800, 1335, 615},   InPlus,  1, 3, false},
    {"Комманда3",  "Цепь двигателя",     {1920, 3120, 1695, 495},   InPlus,  1, 4, true},
    {"Комманда10", "Идет перевод",       {1920, 3600, 1695, 495},   InPlus,  1, 5, false},
    {"Комманда5",  "Контрольная цепь",   {1920, 4080, 1695, 495},   InMinus, 1, 6, true},
    {"Комманда11", "Контроль на пульте", {1920, 4560, 1695, 495},   InMinus, 1, 7, true},
};
// clang-format on

// Every stage of both chains has its button, and the switch position a
// button writes is where the switch lies at that stage: where the throw
// starts from up to the clip stage, where it ends from the control circuit
// on.
consteval bool stepButtonsAgree() {
    bool seen[2][7] = {};
    for (const StepButtonRow& b : StepButtons) {
        if (b.chain < 1 || b.chain > 2 || b.stage < 1 || b.stage > 7 ||
            seen[b.chain - 1][b.stage - 1])
            return false;
        seen[b.chain - 1][b.stage - 1] = true;
        const int from = b.chain == 1 ? InPlus : InMinus;
        const int to = b.chain == 1 ? InMinus : InPlus;
        if (b.switchState != (b.stage <= 5 ? from : to))
            return false;
        // The clip stages play from the start; stage 3 shows nothing.
        if (b.rewind != (b.stage != 3 && b.stage != 5))
            return false;
    }
    return true;
}
static_assert(std::size(StepButtons) == 14 && stepButtonsAgree());

// Every element picture, P1 too, has its Russian name for the screen reader.
static_assert(lessons::everyElementNamed(Boxes) && lessons::findElementName("P1") >= 0);

inline constexpr lessons::ChainWindowDesign Design{
    .caption = "Пятипроводная схема управления стрелкой",
    .clientWidth = 15135,
    .clientHeight = 10470,
    .basePicture = files::BaseSchematic,
    .startPage = files::StartPage,
    .plusClip = lessons::PlusToMinusClip,
    .minusClip = lessons::MinusToPlusClip,
    .schematic = {0, 0, 15135, 9000}, // the window's width, above the page
    .page = {0, 9000, 11400, 1425},
    .pageInAnalysisPanel = false,
    .player = {11400, 6000, 3705, 3000},
    .enlarge = {.toCorner = true},
    .analysisPanelSetsPlayerSize = true,
    .panelLeft = 11400,
    .analysisPanel = {11400, 0, 3735, 5775},
    .testPanel = {14880, 9600, 3735, 5775},
    .testPanelTop = 0,
    .plan = {"btnPlan", "План работы", {11520, 9000, 1575, 495}},
    .study = {"btnOBUCHEN", "Изучение работы схемы", {11520, 9480, 1575, 495}},
    .test = {"btnTEST", "Пройти тест", {11520, 9960, 1575, 495}},
    .help = {"btnHelp", "Помощь", {13200, 9000, 1215, 495}},
    .exit = {"btnExit", "Выход", {13560, 9960, 1455, 495}},
    .shrink = {"BTN_umensh", "-", {14520, 9240, 255, 255}},
    .enlarge_ = {"BTN_uvelich", "+", {14880, 9240, 255, 255}},
    .sizeLabel = {.name = "Метка7", .text = "Размер", .place = {14520, 9000}},
    .driveTitle = lessons::driveTitleAt({11640, 5760, 3375, 375}),
    .about = {11400, 5880, 135, 135},
    .throwToPlus = {"btnINplus", "перевести в плюс", {120, 600, 1695, 495}},
    .throwToMinus = {"btnINminus", "перевести в минус", {1920, 600, 1695, 495}},
    .plusDemo = {"btnWARK_to_plus", "Работа схемы", {120, 5160, 1695, 495}},
    .minusDemo = {"btnWARK_to_minus", "Работа схемы", {1920, 5160, 1695, 495}},
    .throwHeading = {.name = "Метка4", .text = "Перевод стрелки", .place = {1200, 360, 1455, 255}},
    .plusToMinusHeading = {.name = "Метка1",
                           .text = "Перевод из \"+\" в \"--\"",
                           .place = {2040, 1680, 1575, 495},
                           .pointSize = 9.75,
                           .bold = true,
                           .colour = 0xFF0000,
                           .coloured = true,
                           .centred = true},
    .minusToPlusHeading = {.name = "Метка2",
                           .text = "Перевод из \"--\" в \"+\"",
                           .place = {120, 1680, 1575, 495},
                           .pointSize = 9.75,
                           .bold = true,
                           .colour = 0x004000,
                           .coloured = true,
                           .centred = true},
    .dividerX1 = 1855,
    .dividerY1 = 5640,
    .dividerX2 = 1855,
    .dividerY2 = 1680,
    .stepButtons = StepButtons,
    .startTest = {"btnSTARTtest", "Начать тест", {720, 4920, 1935, 495}},
    .startTestPointSize = 0,
    .testText = {.name = "Метка5",
                 .text = "Предлагаем вам проверить свои знания пяти-проводной схемы управления "
                         "стрелкой при помощи тестовой программы. Вам будет предложено 18  "
                         "вопросов. Из пяти предложенных ответов нужно выбрать один. При ответах "
                         "пользуйтесь  появляющимся рисунком. Время ответа на каждый вопрос "
                         "ограничено, по окончании времени будет принят выбранный ответ (по "
                         "умолчанию всегда  выбран первый ответ).  Для быстрого увеличения "
                         "картинки используйте дабл клик на ней.",
                 .place = {120, 360, 3495, 4095},
                 .centred = true},
    .runs = {{{MinusDemoTicks, DemoEnd},
              {PlusDemoTicks, DemoEnd},
              {ThrowToPlusTicks, ThrowToPlusEnd},
              {ThrowToMinusTicks, ThrowToMinusEnd}}},
};

} // namespace fivewire
