#pragma once

// twowire's lesson window as data: places in twips, captions and texts as
// the window shows them, the step buttons, and the files the window opens
// besides those of the steps.  The element pictures take their places from
// the circuit's table of boxes.

#include "lessons/common/ChainLessonWindow.h"
#include "lessons/common/ClipAction.h"
#include "lessons/common/ElementPictures.h"
#include "lessons/common/LessonCommands.h"
#include "lessons/twowire/RunTables.h"
#include "lessons/twowire/Tables.h"

#include <string_view>

namespace twowire {

namespace files {
// The schematic without a step: at the start and after every run.
inline constexpr const char* BaseSchematic = "\\data\\jpg\\all.jpg";
inline constexpr const char* StartPage = "\\data\\htm\\1.htm";
} // namespace files

using lessons::InMinus;
using lessons::InPlus;
using lessons::StepButtonRow;

inline constexpr double StepButtonHeight = 615;
inline constexpr double UpperRow = 240; // the throw from plus to minus, chain 1
inline constexpr double LowerRow = 960; // the throw from minus to plus, chain 2

// The analysis panel's two rows of step buttons.  Each writes the switch
// position of its step, then shows the step; none rewinds the clip.  The
// captions of Комманда8 and Комманда9 begin with a Latin C.
// clang-format off
inline constexpr StepButtonRow StepButtons[] = {
    // button        caption               place                                  switch   step   rewind
    {"Комманда8",  "Cрабатывание НПС",   {1320, UpperRow, 1335, StepButtonHeight}, InPlus,  1, 1, false},
    {"Комманда7",  "Срабатывание ППС",   {2650, UpperRow, 1335, StepButtonHeight}, InPlus,  1, 2, false},
    {"Комманда9",  "Cрабатывание Р",     {4000, UpperRow, 1335, StepButtonHeight}, InPlus,  1, 3, false},
    {"Комманда3",  "Цепь двигателя",     {5350, UpperRow,  975, StepButtonHeight}, InPlus,  1, 4, false},
    {"Комманда10", "Идет перевод",       {6360, UpperRow, 1095, StepButtonHeight}, InPlus,  1, 5, false},
    {"Комманда5",  "Контрольная цепь",   {7480, UpperRow, 1215, StepButtonHeight}, InMinus, 1, 6, false},
    {"Комманда11", "Контроль на пульте", {8720, UpperRow,  975, StepButtonHeight}, InMinus, 1, 7, false},
    {"Комманда2",  "Срабатывание НПС",   {1320, LowerRow, 1335, StepButtonHeight}, InMinus, 2, 1, false},
    {"Комманда4",  "Срабатывание ППС",   {2650, LowerRow, 1335, StepButtonHeight}, InMinus, 2, 2, false},
    {"Комманда6",  "Срабатывание Р",     {4000, LowerRow, 1335, StepButtonHeight}, InMinus, 2, 3, false},
    {"Комманда1",  "Цепь двигателя",     {5350, LowerRow,  975, StepButtonHeight}, InMinus, 2, 4, false},
    {"Комманда12", "Идет перевод",       {6360, LowerRow, 1095, StepButtonHeight}, InMinus, 2, 5, false},
    {"Комманда13", "Контрольная цепь",   {7480, LowerRow, 1215, StepButtonHeight}, InPlus,  2, 6, false},
    {"Комманда14", "Контроль на пульте", {8720, LowerRow,  975, StepButtonHeight}, InPlus,  2, 7, false},
};
// clang-format on

// Each row holds its chain's steps in order, left to right; the switch
// position a button writes is where the switch lies at that step: where the
// throw starts from up to the step in which the point machine moves, where
// it ends from the control circuit on.
consteval bool stepButtonsAgree() {
    for (std::size_t i = 0; i < std::size(StepButtons); ++i) {
        const StepButtonRow& b = StepButtons[i];
        if (b.chain != int(i / 7) + 1 || b.stage != int(i % 7) + 1 || b.rewind)
            return false;
        if (b.place.top != (b.chain == 1 ? UpperRow : LowerRow))
            return false;
        if (i % 7 != 0 && StepButtons[i - 1].place.left >= b.place.left)
            return false;
        const int from = b.chain == 1 ? InPlus : InMinus;
        const int to = b.chain == 1 ? InMinus : InPlus;
        if (b.switchState != (b.stage <= 5 ? from : to))
            return false;
    }
    return true;
}
static_assert(std::size(StepButtons) == 14 && stepButtonsAgree());
// The Latin C of two captions, the Cyrillic С of the others.
static_assert(StepButtons[0].caption[0] == 'C' && StepButtons[2].caption[0] == 'C' &&
              std::string_view(StepButtons[9].caption).starts_with("С"));

// The test description keeps its double blanks.
inline constexpr const char* TestDescription =
    "Предлагаем вам проверить свои знания двухпроводной схемы управления стрелкой при помощи "
    "тестовой программы. Вам будет предложено 17  вопросов. Из пяти предложенных ответов нужно "
    "выбрать один. При ответах пользуйтесь схемой  или появляющимся рисунком. Время ответа на "
    "каждый вопрос ограничено, по окончании времени будет принят выбранный ответ (по умолчанию "
    "всегда  выбран первый ответ).";

// The design sizes of the element pictures (each sizes itself to the
// picture a redraw loads into it; until then it keeps this size).
struct BoxSize {
    const char* name;
    double width, height;
};

// clang-format off
inline constexpr BoxSize BoxSizes[] = {
    {"Handl1", 435, 420}, {"NPS1", 480, 375}, {"NPS2", 480, 375}, {"NPS3", 480, 405},
    {"NPS4", 480, 405},   {"PPS1", 435, 420}, {"PPS2", 435, 420}, {"PPS3", 435, 420},
    {"PPS4", 435, 420},   {"P1", 435, 420},   {"OK_n", 480, 375}, {"OK_p", 435, 420},
    {"PK1", 480, 405},    {"MK1", 480, 405},  {"Z1", 480, 375},   {"SP1", 480, 375},
    {"Ap1", 570, 555},    {"Ap2", 570, 525},  {"Ap3", 570, 525},  {"Ap4", 570, 525},
    {"L_green", 495, 465}, {"L_yellow", 495, 465}, {"L_red", 495, 465},
};
// clang-format on

// Whether box `name` has a design size; every box of the circuit has one.
// (A bool, not a pointer: the sanitizer build cannot compare addresses of
// this table while compiling.)
consteval bool hasBoxSize(std::string_view name) {
    for (const BoxSize& s : BoxSizes)
        if (name == s.name)
            return true;
    return false;
}
consteval bool everyBoxSized() {
    for (const BoxRow& b : Boxes)
        if (!hasBoxSize(b.name))
            return false;
    return std::size(BoxSizes) == std::size(Boxes);
}
static_assert(everyBoxSized());
// Every box has its Russian name for the screen reader.
static_assert(lessons::everyElementNamed(Boxes));

// Both panels are 10935 wide and take turns at Left 0; a hidden one stands
// its width and 200 more to the left.
inline constexpr double PanelWidth = 10935;

inline constexpr lessons::ChainWindowDesign Design{
    .caption = "Двухпроводная схема управления стрелкой",
    .clientWidth = 15135,
    .clientHeight = 10470,
    .basePicture = files::BaseSchematic,
    .startPage = files::StartPage,
    .plusClip = lessons::PlusToMinusClip,
    .minusClip = lessons::MinusToPlusClip,
    .schematic = {0, 0, 15225, 6435},
    .page = {2205, 1635, 8640, 1785},
    .pageInAnalysisPanel = true,
    .player = {11040, 6720, 4095, 3255},
    .enlarge = {.toCorner = false, .byLeft = -8200, .byTop = -6500},
    .analysisPanelSetsPlayerSize = false,
    .panelLeft = 0,
    .analysisPanel = {0, 6960, PanelWidth, 3495},
    .testPanel = {-PanelWidth - 200, 7200, PanelWidth, 2775},
    .testPanelTop = 7200,
    .plan = {"btnPLAN", "План работы", {120, 6480, 1455, 495}},
    .study = {"btnOBUCHEN", "Изучение работы схемы", {1680, 6480, 1575, 495}},
    .test = {"btnTEST", "Пройти тест", {3360, 6480, 1455, 495}},
    .help = {"btnHELP", "Помощь", {6000, 6480, 1455, 495}},
    .exit = {"btnExit", "Выход", {9240, 6480, 1455, 495}},
    .shrink = {"BTN_umensh", "-", {14520, 10200, 255, 255}},
    .enlarge_ = {"BTN_uvelich", "+", {14880, 10200, 255, 255}},
    .sizeLabel = {.name = "Метка7", .text = "Размер", .place = {14520, 9960}},
    .driveTitle = lessons::driveTitleAt({11280, 6480, 3495, 375}),
    .about = {12120, 10320, 135, 135},
    .throwToPlus = {"btnINplus", "перевести в плюс", {120, 2400, 975, 615}},
    .throwToMinus = {"btnINminus", "перевести в минус", {1200, 2400, 975, 615}},
    .plusDemo = {"btnWARK_to_plus", "Работа схемы", {9960, LowerRow, 735, 615}},
    .minusDemo = {"btnWARK_to_minus", "Работа схемы", {9960, UpperRow, 735, 615}},
    .throwHeading = {.name = "Метка4", .text = "Перевод стрелки", .place = {480, 2040, 1455, 255}},
    .plusToMinusHeading = {.name = "Метка1",
                           .text = "Перевод из \"+\" в \"--\"",
                           .place = {120, UpperRow, 1215, 735},
                           .pointSize = 9.75,
                           .centred = true},
    .minusToPlusHeading = {.name = "Метка2",
                           .text = "Перевод из \"--\" в \"+\"",
                           .place = {120, LowerRow, 1215, 615},
                           .pointSize = 9.75,
                           .centred = true},
    .dividerX1 = 120,
    .dividerY1 = 900,
    .dividerX2 = 10800,
    .dividerY2 = 900,
    .stepButtons = StepButtons,
    .startTest = {"btnSTARTtest", "Начать тест", {4320, 2040, 1935, 495}},
    .startTestPointSize = 9.75,
    .testText = {.name = "Метка5",
                 .text = TestDescription,
                 .place = {240, 360, 10215, 1575},
                 .pointSize = 9.75},
    .runs = {{{MinusDemoTicks, lessons::DemoEnd},
              {PlusDemoTicks, lessons::DemoEnd},
              {ThrowToPlusTicks, lessons::ThrowToPlusEnd},
              {ThrowToMinusTicks, lessons::ThrowToMinusEnd}}},
};

} // namespace twowire
