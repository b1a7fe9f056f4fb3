#pragma once

// The two-wire lesson as data: the 23 element pictures of the schematic with
// their render table, the fourteen steps of the two throws (each a whole
// snapshot of the contact layout, a background picture and a page), and the
// clip rule of the redraw.
//
// Everything here is constant and checked while compiling; the lesson, its
// window and the sample-data generator read the same rows (the generator
// through lessons::renderPictureLiterals and lessons::highlightedBoxes).

#include "lessons/common/ContactStages.h"

namespace twowire {

using namespace lessons::contacttables;

// ---------------------------------------------------------------------------
// The clips, as literals that follow the program folder.

// A redraw loads the clip of the switch position when another one is
// loaded; a clip already loaded keeps playing where it is.
inline constexpr lessons::ClipRule Clips{PlusToMinusClip, MinusToPlusClip, false};

// ---------------------------------------------------------------------------
// The element pictures, in drawing order, with their places inside All_pic
// (twips) and the pictures each shows.  Contacts and the handle are spelled
// in "\Data\JPG\" (the handle shows P1's two pictures), the Ap contacts, each
// with pictures of its own, and the lamps in "\data\jpg\"; each highlighted
// picture is its plain literal with "_red" before the extension.

// clang-format off
inline constexpr BoxRow Boxes[] = {
    // name       Left   Top   words                         drawing        position 1 (lamp lit)       other (lamp dark)            position 3
    {"NPS1",      3600, 1190, {LayoutColumn::NPS, 1},       TwoPictures,   {"\\Data\\JPG\\n4.jpg",      "\\Data\\JPG\\n3.jpg"}},
    {"NPS2",      3600, 2080, {LayoutColumn::NPS, 2},       TwoPictures,   {"\\Data\\JPG\\n4.jpg",      "\\Data\\JPG\\n3.jpg"}},
    {"NPS3",      7910, 1820, {LayoutColumn::NPS, 3},       TwoPictures,   {"\\Data\\JPG\\n2.jpg",      "\\Data\\JPG\\n1.jpg"}},
    {"NPS4",      8185, 3035, {LayoutColumn::NPS, 4},       TwoPictures,   {"\\Data\\JPG\\n2.jpg",      "\\Data\\JPG\\n1.jpg"}},
    {"PPS1",      5375, 1460, {LayoutColumn::PPS, 1},       TwoPictures,   {"\\Data\\JPG\\p3.jpg",      "\\Data\\JPG\\p4.jpg"}},
    {"PPS4",      4360, 5425, {LayoutColumn::PPS, 4},       TwoPictures,   {"\\Data\\JPG\\p3.jpg",      "\\Data\\JPG\\p4.jpg"}},
    {"PPS2",      7120, 2180, {LayoutColumn::PPS, 2},       TwoPictures,   {"\\Data\\JPG\\p1.jpg",      "\\Data\\JPG\\p2.jpg"}},
    {"PPS3",      7120, 3320, {LayoutColumn::PPS, 3},       TwoPictures,   {"\\Data\\JPG\\p1.jpg",      "\\Data\\JPG\\p2.jpg"}},
    {"P1",       10940, 1650, {LayoutColumn::P1},           TwoPictures,   {"\\Data\\JPG\\p2.jpg",      "\\Data\\JPG\\p1.jpg"}},
    {"OK_n",      5480, 5000, {LayoutColumn::OK_n},         TwoPictures,   {"\\Data\\JPG\\n4.jpg",      "\\Data\\JPG\\n3.jpg"}},
    {"OK_p",      4360, 4480, {LayoutColumn::OK_p},         TwoPictures,   {"\\Data\\JPG\\p3.jpg",      "\\Data\\JPG\\p4.jpg"}},
    {"PK1",       1890, 3410, {LayoutColumn::PK1},          TwoPictures,   {"\\Data\\JPG\\n2.jpg",      "\\Data\\JPG\\n1.jpg"}},
    {"MK1",       1345, 4050, {LayoutColumn::MK1},          TwoPictures,   {"\\Data\\JPG\\n2.jpg",      "\\Data\\JPG\\n1.jpg"}},
    {"Z1",        9205,  690, {LayoutColumn::Z1},           TwoPictures,   {"\\Data\\JPG\\n4.jpg",      "\\Data\\JPG\\n3.jpg"}},
    {"SP1",      10290,  690, {LayoutColumn::SP1},          TwoPictures,   {"\\Data\\JPG\\n4.jpg",      "\\Data\\JPG\\n3.jpg"}},
    {"Ap1",      12510, 2120, {LayoutColumn::Ap, 1},        ThreePictures, {"\\data\\jpg\\ap1_1.jpg",   "\\data\\jpg\\ap1_2.jpg",    "\\data\\jpg\\ap1_3.jpg"}},
    {"Ap2",      13980, 2095, {LayoutColumn::Ap, 2},        ThreePictures, {"\\data\\jpg\\ap2_1.jpg",   "\\data\\jpg\\ap2_2.jpg",    "\\data\\jpg\\ap2_3.jpg"}},
    {"Ap3",      12540, 3100, {LayoutColumn::Ap, 3},        ThreePictures, {"\\data\\jpg\\ap3_1.jpg",   "\\data\\jpg\\ap3_2.jpg",    "\\data\\jpg\\ap3_3.jpg"}},
    {"Ap4",      13990, 3090, {LayoutColumn::Ap, 4},        ThreePictures, {"\\data\\jpg\\ap4_1.jpg",   "\\data\\jpg\\ap4_2.jpg",    "\\data\\jpg\\ap4_3.jpg"}},
    {"Handl1",    2680, 1460, {LayoutColumn::Handl},        TwoPictures,   {"\\Data\\JPG\\p2.jpg",      "\\Data\\JPG\\p1.jpg"}},
    {"L_green",    440, 3220, {LayoutColumn::L_green},      Lamp,          {"\\data\\jpg\\green_lamp_ON.jpg",  "\\data\\jpg\\green_lamp.jpg"}},
    {"L_yellow",   440, 3880, {LayoutColumn::L_yellow},     Lamp,          {"\\data\\jpg\\yellow_lamp_ON.jpg", "\\data\\jpg\\yellow_lamp.jpg"}},
    {"L_red",      440, 4580, {LayoutColumn::L_red},        Lamp,          {"\\data\\jpg\\red_lamp_ON.jpg",    "\\data\\jpg\\red_lamp.jpg"}},
};
// clang-format on

inline constexpr int BoxCount = 23;

// ---------------------------------------------------------------------------
// The steps.  A cell gives a picture's position and highlight words as
// position/highlight; PPS, NPS and Ap give elements 1 to 4 of the position
// array, a slash, and elements 1 to 4 of the highlight array; a lamp cell
// gives the lamp word (1 lit) and its highlight.  Every step writes all 46
// words, P1's included, and only 1 or 2.
//
// Each step writes its row, loads its background into All_pic and its page
// into WB1, redraws, and then takes its clip action: the two clip steps load
// their clip (even when it is already loaded) and play it from its start,
// and 1_6 halts whatever plays.  No step sets the switch position: whoever
// runs a step sets it first.

inline constexpr lessons::LayoutColumns Columns{};

// The titles are the captions of the step buttons; those of 1_1 and 1_3
// begin with the Latin capital C, as the buttons carry them.  Steps 2_4 and
// 2_5 share one background, and so do 1_4 and 1_5.
// clang-format off
inline constexpr StageRow Steps[] = {
//   step   title                   background                         page                     columns   PPS          NPS          P1     OK_n   OK_p   PK1    MK1    Z1     SP1    L_red  L_yel  L_grn  Ap           Handl   after the redraw
    {2, 1, "Срабатывание НПС",    "\\Data\\JPG\\all_npsin+.jpg", "\\data\\htm\\2_1.htm", Columns, {"2222/1222", "2222/2222", "2/2", "1/2", "2/2", "2/2", "1/2", "1/1", "1/1", "2/2", "1/2", "2/2", "1111/2222", "1/1"}, Nothing},
    {2, 2, "Срабатывание ППС",    "\\Data\\JPG\\all_ppsin+.jpg", "\\data\\htm\\2_2.htm", Columns, {"2222/2222", "1111/2122", "2/2", "2/2", "2/2", "2/2", "2/2", "1/1", "1/1", "1/2", "2/2", "2/2", "1111/2222", "1/1"}, Nothing},
    {2, 3, "Срабатывание Р",      "\\Data\\JPG\\all_pin+.jpg",   "\\data\\htm\\2_3.htm", Columns, {"1111/2112", "1111/2211", "2/2", "2/2", "2/2", "2/2", "2/2", "1/2", "1/2", "1/2", "2/2", "2/2", "1111/2222", "1/2"}, Nothing},
    {2, 4, "Цепь двигателя",      "\\Data\\JPG\\all_Din+.jpg",   "\\data\\htm\\2_4.htm", Columns, {"1111/2112", "1111/2211", "1/1", "2/2", "2/2", "2/2", "2/2", "1/2", "1/2", "1/2", "2/2", "2/2", "1111/1222", "1/2"}, Nothing},
    {2, 5, "Идет перевод",        "\\Data\\JPG\\all_Din+.jpg",   "\\data\\htm\\2_5.htm", Columns, {"1111/2112", "1111/2211", "1/1", "2/2", "2/2", "2/2", "2/2", "1/2", "1/2", "1/2", "2/2", "2/2", "1212/1222", "1/2"}, PlayMinusToPlus},
    {2, 6, "Контрольная цепь",    "\\Data\\JPG\\all_okin+.jpg",  "\\data\\htm\\2_6.htm", Columns, {"1111/2222", "2222/2211", "1/1", "2/2", "2/2", "2/2", "2/2", "1/2", "1/2", "1/2", "2/2", "2/2", "2222/1212", "1/2"}, Nothing},
    {2, 7, "Контроль на пульте",  "\\Data\\JPG\\all_pkin+.jpg",  "\\data\\htm\\2_7.htm", Columns, {"1111/2221", "2222/2222", "1/2", "1/1", "1/1", "1/1", "2/2", "1/2", "1/2", "2/2", "2/2", "1/1", "2222/2222", "1/2"}, Nothing},
    {1, 1, "Cрабатывание НПС",    "\\Data\\JPG\\all_npsin-.jpg", "\\data\\htm\\1_1.htm", Columns, {"1111/1222", "2222/2222", "1/2", "1/2", "1/2", "1/2", "2/2", "1/1", "1/1", "2/2", "2/2", "1/2", "2222/2222", "2/1"}, Nothing},
    {1, 2, "Срабатывание ППС",    "\\Data\\JPG\\all_ppsin-.jpg", "\\data\\htm\\1_2.htm", Columns, {"1111/2222", "1111/1222", "1/2", "2/2", "1/2", "2/2", "2/2", "1/1", "1/1", "1/2", "2/2", "2/2", "2222/2222", "2/1"}, Nothing},
    {1, 3, "Cрабатывание Р",      "\\Data\\JPG\\all_pin-.jpg",   "\\data\\htm\\1_3.htm", Columns, {"2222/2112", "1111/2211", "1/2", "2/2", "1/2", "2/2", "2/2", "1/2", "1/2", "1/2", "2/2", "2/2", "2222/2222", "2/2"}, Nothing},
    {1, 4, "Цепь двигателя",      "\\Data\\JPG\\all_Din-.jpg",   "\\data\\htm\\1_4.htm", Columns, {"2222/2112", "1111/2211", "2/1", "2/2", "1/2", "2/2", "2/2", "1/2", "1/2", "1/2", "2/2", "2/2", "2222/2122", "2/2"}, Nothing},
    {1, 5, "Идет перевод",        "\\Data\\JPG\\all_Din-.jpg",   "\\data\\htm\\1_5.htm", Columns, {"2222/2112", "1111/2211", "2/1", "2/2", "1/2", "2/2", "2/2", "1/2", "1/2", "1/2", "2/2", "2/2", "1212/2122", "2/2"}, PlayPlusToMinus},
    {1, 6, "Контрольная цепь",    "\\Data\\JPG\\all_okin-.jpg",  "\\data\\htm\\1_6.htm", Columns, {"2222/2222", "2222/2211", "2/1", "2/2", "1/2", "2/2", "2/2", "1/2", "1/2", "1/2", "2/2", "2/2", "1111/2121", "2/2"}, HaltClip},
    {1, 7, "Контроль на пульте",  "\\Data\\JPG\\all_mkin-.jpg",  "\\data\\htm\\1_7.htm", Columns, {"2222/2221", "2222/2222", "2/2", "1/1", "2/1", "2/1", "1/1", "1/2", "1/2", "2/2", "1/1", "2/2", "1111/2222", "2/2"}, Nothing},
};
// clang-format on

inline constexpr int StepCount = 14;

static_assert(lessons::contactTablesHold(Boxes, BoxCount, Steps, {}));
// No step sets the switch position.
static_assert([] {
    for (const StageRow& row : Steps)
        if (row.after.switchState != 0)
            return false;
    return true;
}());

} // namespace twowire
