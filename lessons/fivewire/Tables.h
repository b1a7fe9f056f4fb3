#pragma once

// The five-wire lesson as data: the 22 element pictures drawn on the
// schematic with their render table, the stages of the two throws (each a
// whole snapshot of the contact layout, a background picture and a page),
// the initial state, and the clip rule of the redraw.
//
// Everything here is constant and checked while compiling; the lesson, its
// window and the sample-data generator read the same rows (the generator
// through lessons::renderPictureLiterals and lessons::highlightedBoxes).

#include "lessons/common/ContactStages.h"

namespace fivewire {

using namespace lessons::contacttables;

// ---------------------------------------------------------------------------
// The clips, as literals that follow the program folder.

// Every redraw loads the clip of the switch position and puts the loaded
// clip back to its start, also while it plays.
inline constexpr lessons::ClipRule Clips{PlusToMinusClip, MinusToPlusClip, true};

// ---------------------------------------------------------------------------
// The element pictures, in drawing order, with their places inside All_pic
// (twips) and the pictures each shows.  Contacts and the handle are spelled
// in "\Data\JPG\", the Ap contacts and the lamps in "\data\jpg\"; each
// highlighted picture is its plain literal with "_red" before the extension.
// The window also holds the contact P1, which nothing here draws: it keeps
// its design picture for the whole run, and P1's words are never read.

// clang-format off
inline constexpr BoxRow Boxes[] = {
    // name       Left   Top   words                         drawing        position 1 (lamp lit)       other (lamp dark)            position 3
    {"NPS1",      4560,  630, {LayoutColumn::NPS, 1},       TwoPictures,   {"\\Data\\JPG\\n4.bmp",      "\\Data\\JPG\\n3.bmp"}},
    {"NPS2",      4940, 4130, {LayoutColumn::NPS, 2},       TwoPictures,   {"\\Data\\JPG\\n2.bmp",      "\\Data\\JPG\\n1.bmp"}},
    {"NPS3",      5670, 4840, {LayoutColumn::NPS, 3},       TwoPictures,   {"\\Data\\JPG\\n2.bmp",      "\\Data\\JPG\\n1.bmp"}},
    {"NPS4",      6450, 5560, {LayoutColumn::NPS, 4},       TwoPictures,   {"\\Data\\JPG\\n4.bmp",      "\\Data\\JPG\\n3.bmp"}},
    {"PPS1",      3130, 1070, {LayoutColumn::PPS, 1},       TwoPictures,   {"\\Data\\JPG\\p4.bmp",      "\\Data\\JPG\\p3.bmp"}},
    {"PPS4",      6490, 2510, {LayoutColumn::PPS, 4},       TwoPictures,   {"\\Data\\JPG\\p1.bmp",      "\\Data\\JPG\\p2.bmp"}},
    {"PPS2",      6532, 3960, {LayoutColumn::PPS, 2},       TwoPictures,   {"\\Data\\JPG\\p1.bmp",      "\\Data\\JPG\\p2.bmp"}},
    {"PPS3",      6535, 4680, {LayoutColumn::PPS, 3},       TwoPictures,   {"\\Data\\JPG\\p1.bmp",      "\\Data\\JPG\\p2.bmp"}},
    {"OK_n",      5490, 2970, {LayoutColumn::OK_n},         TwoPictures,   {"\\Data\\JPG\\n6.bmp",      "\\Data\\JPG\\n5.bmp"}},
    {"OK_p",      6499, 3175, {LayoutColumn::OK_p},         TwoPictures,   {"\\Data\\JPG\\p1.bmp",      "\\Data\\JPG\\p2.bmp"}},
    {"PK1",       3070, 7110, {LayoutColumn::PK1},          TwoPictures,   {"\\Data\\JPG\\n2.bmp",      "\\Data\\JPG\\n1.bmp"}},
    {"MK1",       2580, 7690, {LayoutColumn::MK1},          TwoPictures,   {"\\Data\\JPG\\n2.bmp",      "\\Data\\JPG\\n1.bmp"}},
    {"Z1",       12480, 1680, {LayoutColumn::Z1},           TwoPictures,   {"\\Data\\JPG\\n4.bmp",      "\\Data\\JPG\\n3.bmp"}},
    {"SP1",      11760, 1680, {LayoutColumn::SP1},          TwoPictures,   {"\\Data\\JPG\\n4.bmp",      "\\Data\\JPG\\n3.bmp"}},
    {"Ap1",       8990, 5080, {LayoutColumn::Ap, 1},        ThreePictures, {"\\data\\jpg\\ap1.bmp",     "\\data\\jpg\\ap2.bmp",      "\\data\\jpg\\ap3.bmp"}},
    {"Ap2",      10350, 5080, {LayoutColumn::Ap, 2},        ThreePictures, {"\\data\\jpg\\ap1.bmp",     "\\data\\jpg\\ap2.bmp",      "\\data\\jpg\\ap3.bmp"}},
    {"Ap3",       9000, 6180, {LayoutColumn::Ap, 3},        ThreePictures, {"\\data\\jpg\\ap1.bmp",     "\\data\\jpg\\ap2.bmp",      "\\data\\jpg\\ap3.bmp"}},
    {"Ap4",      10350, 6180, {LayoutColumn::Ap, 4},        ThreePictures, {"\\data\\jpg\\ap1.bmp",     "\\data\\jpg\\ap2.bmp",      "\\data\\jpg\\ap3.bmp"}},
    {"Handl1",    9100, 1500, {LayoutColumn::Handl},        ThreePictures, {"\\Data\\JPG\\handle1.bmp", "\\Data\\JPG\\handle2.bmp",  "\\Data\\JPG\\handle3.bmp"}},
    {"L_green",   1680, 6920, {LayoutColumn::L_green},      Lamp,          {"\\data\\jpg\\green_lamp_ON.jpg",  "\\data\\jpg\\green_lamp.jpg"}},
    {"L_yellow",  1680, 7510, {LayoutColumn::L_yellow},     Lamp,          {"\\data\\jpg\\yellow_lamp_ON.jpg", "\\data\\jpg\\yellow_lamp.jpg"}},
    {"L_red",     1680, 8130, {LayoutColumn::L_red},        Lamp,          {"\\data\\jpg\\red_lamp_ON.jpg",    "\\data\\jpg\\red_lamp.jpg"}},
};
// clang-format on

inline constexpr int BoxCount = 22;

// ---------------------------------------------------------------------------
// The stages.  A cell gives a picture's position and highlight words as
// position/highlight; PPS, NPS and Ap give elements 1 to 4 of the position
// array, a slash, and elements 1 to 4 of the highlight array; a lamp cell
// gives the lamp word (1 lit) and its highlight.  There is no P1 column:
// the stages leave P1's words alone.  Ap and the handle have a third
// picture, so their positions may be 3.
//
// Each stage writes its row, loads its background into All_pic and its page
// into WB1, redraws, and then takes its action: the two clip stages load
// their clip whatever is loaded and play it from its start; the last stage
// of each throw sets the switch position, which the player follows at the
// next redraw.

inline constexpr lessons::LayoutColumns Columns{
    .hasP1 = false, .apPositions = 3, .handlPositions = 3};

// The captions of stages 1_1 and 1_3 begin with the Latin capital C, as the
// buttons carry them.
// clang-format off
inline constexpr StageRow Stages[] = {
//   stage  caption                 background                         page                     columns   PPS          NPS          OK_n   OK_p   PK1    MK1    Z1     SP1    L_red  L_yel  L_grn  Ap           Handl    after the redraw
    {2, 1, "Срабатывание НПС",    "\\Data\\JPG\\all_npsin+.bmp", "\\data\\htm\\2_1.htm", Columns, {"2222/1222", "2222/2222", "1/2", "2/2", "2/2", "1/2", "1/1", "1/1", "2/2", "1/2", "2/2", "1111/2222", "1/1"}, Nothing},
    {2, 2, "Срабатывание ППС",    "\\Data\\JPG\\all_ppsin+.bmp", "\\data\\htm\\2_2.htm", Columns, {"2222/2222", "1111/1222", "2/2", "2/2", "2/2", "2/2", "1/1", "1/1", "1/2", "2/2", "2/2", "1111/2222", "1/1"}, Nothing},
    {2, 4, "Цепь двигателя",      "\\Data\\JPG\\all_Din+.bmp",   "\\data\\htm\\2_4.htm", Columns, {"1111/2112", "1111/2111", "2/2", "2/2", "2/2", "2/2", "1/2", "1/2", "1/2", "2/2", "2/2", "1111/1212", "3/2"}, Nothing},
    {2, 5, "Идет перевод",        "\\Data\\JPG\\all_Din+.bmp",   "\\data\\htm\\2_5.htm", Columns, {"1111/2112", "1111/2111", "2/2", "2/2", "2/2", "2/2", "1/2", "1/2", "1/2", "2/2", "2/2", "1212/1212", "3/2"}, PlayMinusToPlus},
    {2, 6, "Контрольная цепь",    "\\Data\\JPG\\all_okin+.bmp",  "\\data\\htm\\2_6.htm", Columns, {"1111/2112", "2222/2112", "2/2", "2/2", "2/2", "2/2", "1/2", "1/2", "1/2", "2/2", "2/2", "2222/1212", "3/2"}, Nothing},
    {2, 7, "Контроль на пульте",  "\\Data\\JPG\\all_pkin+.bmp",  "\\data\\htm\\2_7.htm", Columns, {"1111/2221", "2222/2222", "1/1", "1/1", "1/1", "2/2", "1/2", "1/2", "2/2", "2/2", "1/1", "2222/2222", "3/2"}, thenSwitchState(InPlus)},
    {1, 1, "Cрабатывание НПС",    "\\Data\\JPG\\all_npsin-.bmp", "\\data\\htm\\1_1.htm", Columns, {"1111/1222", "2222/2222", "1/2", "1/2", "1/2", "2/2", "1/1", "1/1", "2/2", "2/2", "1/2", "2222/2222", "2/1"}, Nothing},
    {1, 2, "Срабатывание ППС",    "\\Data\\JPG\\all_ppsin-.bmp", "\\data\\htm\\1_2.htm", Columns, {"1111/2222", "1111/1222", "2/2", "1/2", "2/2", "2/2", "1/1", "1/1", "1/2", "2/2", "2/2", "2222/2222", "2/1"}, Nothing},
    {1, 3, "Cрабатывание Р",      "\\Data\\JPG\\all_pin-.bmp",   "\\data\\htm\\1_3.htm", Columns, {"2222/2112", "1111/2211", "2/2", "1/2", "2/2", "2/2", "1/2", "1/2", "1/2", "2/2", "2/2", "2222/2222", "2/2"}, Nothing},
    {1, 4, "Цепь двигателя",      "\\Data\\JPG\\all_Din-.bmp",   "\\data\\htm\\1_4.htm", Columns, {"2222/2112", "1111/2111", "2/2", "1/2", "2/2", "2/2", "1/2", "1/2", "1/2", "2/2", "2/2", "2222/2121", "3/2"}, Nothing},
    {1, 5, "Идет перевод",        "\\Data\\JPG\\all_Din-.bmp",   "\\data\\htm\\1_5.htm", Columns, {"2222/2112", "1111/2111", "2/2", "1/2", "2/2", "2/2", "1/2", "1/2", "1/2", "2/2", "2/2", "1212/2121", "3/2"}, PlayPlusToMinus},
    {1, 6, "Контрольная цепь",    "\\Data\\JPG\\all_okin-.bmp",  "\\data\\htm\\1_6.htm", Columns, {"2222/2112", "2222/2112", "2/2", "1/2", "2/2", "2/2", "1/2", "1/2", "1/2", "2/2", "2/2", "1111/2121", "3/2"}, Nothing},
    {1, 7, "Контроль на пульте",  "\\Data\\JPG\\all_mkin-.bmp",  "\\data\\htm\\1_7.htm", Columns, {"2222/2221", "2222/2222", "1/1", "2/1", "2/1", "1/1", "1/2", "1/2", "2/2", "1/1", "2/2", "1111/2222", "3/2"}, thenSwitchState(InMinus)},
};
// clang-format on

inline constexpr int StageCount = 13;

// Stage 2_3 has a button and no content: running it writes no word, loads no
// picture, opens no page and does not redraw.
inline constexpr EmptyStageRow EmptyStages[] = {{2, 3, "Срабатывание Р"}};

// The initial state, written at window load and drawn by the first redraw:
// the positions of stage 2_7 (the switch in plus, only the green lamp lit,
// the handle in its third picture) with every highlight cleared.
// clang-format off
//                                                                  PPS          NPS          OK_n   OK_p   PK1    MK1    Z1     SP1    L_red  L_yel  L_grn  Ap           Handl
inline constexpr lessons::LayoutSnapshot InitialState = lessons::parseLayout({"1111/2222", "2222/2222", "1/2", "1/2", "1/2", "2/2", "1/2", "1/2", "2/2", "2/2", "1/2", "2222/2222", "3/2"}, Columns);
// clang-format on

static_assert(lessons::contactTablesHold(Boxes, BoxCount, Stages, EmptyStages));

} // namespace fivewire
