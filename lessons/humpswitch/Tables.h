#pragma once

// The hump-switch lesson as data: the sixteen elements of the SG-76M circuit
// and their 33 picture boxes, the render table that picks each box's contact
// picture, the 41 step snapshots, the six operating modes with their step
// titles, and the names of every file these tables make the lesson open.
//
// Everything here is constant and checked while compiling; the lesson window
// and the sample-data generator read the same rows.  The header needs only
// Qt Core (for the QString accessors at the end).

#include "lessons/common/ClipAction.h"
#include "lessons/common/SnapshotCell.h"
#include "lessons/common/TableChecks.h"
#include "lessons/common/Word.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

namespace humpswitch {

// A state word selects the first drawing of its element's boxes when it is 1
// and the second otherwise; a highlight word is 1 when its box lies on the
// current path, 2 when plain.
using lessons::InMinus;
using lessons::InPlus;
using lessons::ThrowingToPlus;
using lessons::Word;

// ---------------------------------------------------------------------------
// Files, as literals that follow the program folder.

using lessons::MinusToPlusClip;
using lessons::PlusToMinusClip;
// The redraw loads the clip of the switch position and leaves a loaded
// clip's position alone.
inline constexpr lessons::ClipRule Clips{PlusToMinusClip, MinusToPlusClip, false};
// Step s of mode m: SchematicFolder m "\" s ".bmp" and PageFolder m "\" s ".htm".
inline constexpr const char* SchematicFolder = "\\data\\jpg\\shem\\";
inline constexpr const char* PageFolder = "\\data\\htm\\";
// Contact picture n: ContactFolder n ".bmp" (this mixed case is what is loaded).
inline constexpr const char* ContactFolder = "\\Data\\JPG\\kont\\";

// ---------------------------------------------------------------------------
// The elements, in the order their words are declared and drawn.

enum Element : int { PK, MK, TD, AV, PUS, NUS, NVS, S1S, S2S, KPTK, SP, TE, KPTP, SZ, Handl, TDK };

struct ElementRow {
    Element element;
    const char* label; // prefix of the element's box names
    const char* stateWord;
    const char* highlightWords;
    int boxes; // one highlight word per box
};

// clang-format off
inline constexpr ElementRow Elements[] = {
    {PK,    "ПК",    "PK_state",   "PK_hl",   4},
    {MK,    "МК",    "MK_state",   "MK_hl",   4},
    {TD,    "ТД",    "TD_state",   "TD_hl",   3},
    {AV,    "АВ",    "AV_state",   "AV_hl",   3},
    {PUS,   "ПУС",   "PUS_state",  "PUS_hl",  3},
    {NUS,   "НУС",   "NUS_state",  "NUS_hl",  4},
    {NVS,   "НВС",   "NVS_state",  "NVS_hl",  2},
    {S1S,   "С1С",   "S1S_state",  "S1S_hl",  1},
    {S2S,   "С2С",   "S2S_state",  "S2S_hl",  1},
    {KPTK,  "КПТК",  "KPTK_state", "KPTK_hl", 1},
    {SP,    "СП",    "SP_state",   "SP_hl",   2},
    {TE,    "ТЭ",    "TE_state",   "TE_hl",   1},
    {KPTP,  "КПТП",  "KPTP_state", "KPTP_hl", 1},
    {SZ,    "СЗ",    "SZ_state",   "SZ_hl",   1},
    {Handl, "HANDL", "Handl_pos",  "Handl_hl", 1}, // the switch handle
    {TDK,   "ТДК",   "TDK_state",  "TDK_hl",  1},
};
// clang-format on

inline constexpr int ElementCount = 16;
inline constexpr int BoxCount = 33;
inline constexpr int WordCount = ElementCount + BoxCount;

// ---------------------------------------------------------------------------
// The 33 picture boxes on the schematic, in drawing order: their element,
// their place inside the schematic (Left, Top in twips; each box sizes itself
// to its picture) and the render table.  The four pictures are the drawing
// for state 1, for any other state, and the highlighted drawing for state 1
// and for any other state; `none` keeps the base drawing of a highlighted box.

inline constexpr const char* none = nullptr;

struct BoxRow {
    const char* box;
    Element element;
    int left, top;
    const char* state1;
    const char* stateNot1;
    const char* highlighted1;
    const char* highlightedNot1;
};

// clang-format off
inline constexpr BoxRow Boxes[] = {
    // box       element  Left  Top    state 1 state not 1  highlighted, 1  highlighted, not 1
    {"ПК1",    PK,    3090,  750,   "22",   "21",   "22-1", "21-1"},
    {"ПК2",    PK,    5240, 4520,   "27",   "27-3", "27-1", "27-2"},
    {"ПК3",    PK,    3500, 7790,   "15",   "15-2", "15-1", "29-1"},
    {"ПК4",    PK,    4300, 9150,   "22",   "21",   "22-1", "21-1"},
    {"МК1",    MK,    2670,  320,   "22",   "21",   "22-1", "21-1"},
    {"МК2",    MK,    5220, 7230,   "23-3", "23",   "23-2", "23-1"},
    {"МК3",    MK,    2720, 7800,   "24-3", "24",   "24-2", "24-1"},
    {"МК4",    MK,    4260, 9800,   "22",   "21",   "22-1", "21-1"},
    {"ТД1",    TD,    2070, 1170,   "13",   "18",   "13-1", "18-1"},
    {"ТД2",    TD,    2160, 5100,   "10",   "10-2", "10-1", none},
    {"ТД3",    TD,    1560, 5090,   "9",    "9-2",  "9-1",  none},
    {"АВ1",    AV,    1660, 2260,   "12",   "12-2", "12-1", "12-3"},
    {"АВ2",    AV,    1510, 3000,   "2",    "2-2",  "2-1",  "2-3"},
    {"АВ3",    AV,    6120, 9540,   "28",   "28-2", "28-1", none},
    {"ПУС1",   PUS,   2155, 4320,   "11",   "17",   "11-1", "17-1"},
    {"ПУС2",   PUS,   2340, 5710,   "7",    "8",    "7-1",  "8-1"},
    {"ПУС3",   PUS,   2340, 6480,   "7",    "8",    "7-1",  "8-1"},
    {"НУС1",   NUS,   3455, 2290,   "1",    "1-3",  "1-1",  none},
    {"НУС2",   NUS,   3360, 5090,   "25-2", "25",   "25-1", none},
    {"НУС3",   NUS,   3120, 6210,   "25-2", "25",   "25-1", none},
    {"НУС4",   NUS,   1180, 7790,   "20-2", "20",   "20-1", none},
    {"НВС1",   NVS,   5900, 4880,   "5-2",  "5",    "5-3",  "5-1"},
    {"НВС2",   NVS,   5680, 7640,   "4-3",  "4",    "4-2",  "4-1"},
    {"С1С1",   S1S,    600, 3000,   "30-1", "30",   "30-2", none},
    {"С2С1",   S2S,    600, 2260,   "30-1", "30",   "30-2", none},
    {"КПТК1",  KPTK,   320, 1380,   "3",    "20-3", "3-1",  none},
    {"СП1",    SP,     960, 1800,   "14-2", "14",   "5-3",  "14-1"},
    {"СП2",    SP,     360, 9140,   "22",   "21",   "22-1", "21-1"},
    {"ТЭ1",    TE,    2040, 7790,   "26-4", "26",   "26-2", "26-1"},
    {"КПТП1",  KPTP,   320, 1770,   "3",    "20-3", "3-1",  none},
    {"СЗ1",    SZ,     270, 9870,   "20-2", "20",   "20-1", none},
    {"HANDL1", Handl,  270, 4050,   "19",   "20",   "19-1", none},
    {"ТДК1",   TDK,    600, 7080,   "6",    "6-2",  none,   "6-1"},
};

// Every contact picture the render table names, once each.
inline constexpr const char* ContactPictures[] = {
    "1", "1-1", "1-3", "2", "2-1", "2-2", "2-3", "3", "3-1", "4", "4-1", "4-2", "4-3",
    "5", "5-1", "5-2", "5-3", "6", "6-1", "6-2", "7", "7-1", "8", "8-1", "9", "9-1", "9-2",
    "10", "10-1", "10-2", "11", "11-1", "12", "12-1", "12-2", "12-3", "13", "13-1",
    "14", "14-1", "14-2", "15", "15-1", "15-2", "17", "17-1", "18", "18-1", "19", "19-1",
    "20", "20-1", "20-2", "20-3", "21", "21-1", "22", "22-1", "23", "23-1", "23-2", "23-3",
    "24", "24-1", "24-2", "24-3", "25", "25-1", "25-2", "26", "26-1", "26-2", "26-4",
    "27", "27-1", "27-2", "27-3", "28", "28-1", "28-2", "29-1", "30", "30-1", "30-2",
};
// clang-format on

inline constexpr int ContactPictureCount = 84;

// ---------------------------------------------------------------------------
// Where each word lives in the block: element by element, the state word
// first, then its highlight words for box 1, box 2 and so on.

constexpr int stateSlot(Element e) {
    int slot = 0;
    for (int i = 0; i < e; ++i)
        slot += 1 + Elements[i].boxes;
    return slot;
}

// The number of a box among its element's boxes, from 1.
constexpr int boxNumber(int box) {
    int number = 1;
    for (int i = 0; i < box; ++i)
        number += Boxes[i].element == Boxes[box].element ? 1 : 0;
    return number;
}

constexpr int highlightSlot(int box) {
    return stateSlot(Boxes[box].element) + boxNumber(box);
}

// The circuit state block: 16 state words and 33 highlight words.
struct LessonState {
    std::array<Word, WordCount> words{};

    constexpr Word state(Element e) const { return words[stateSlot(e)]; }
    constexpr void setState(Element e, Word v) { words[stateSlot(e)] = v; }
    // Highlight word `number` (from 1) of an element.
    constexpr Word highlight(Element e, int number) const { return words[stateSlot(e) + number]; }
    constexpr void setHighlight(Element e, int number, Word v) { words[stateSlot(e) + number] = v; }
    // The highlight word of a box (index into Boxes).
    constexpr Word boxHighlight(int box) const { return words[highlightSlot(box)]; }

    friend constexpr bool operator==(const LessonState&, const LessonState&) = default;
};

// ---------------------------------------------------------------------------
// Snapshot cells.  A cell holds an element's state word, a slash and its
// highlight words box by box: "1/1221" is state 1 with highlights 1, 2, 2, 1.
// The lesson writes only 1 and 2, and a cell has exactly one highlight digit
// per box of its element; a cell that breaks this stops the build.

using SnapshotCells = std::array<const char*, ElementCount>;

consteval LessonState parseSnapshot(const SnapshotCells& cells) {
    LessonState s;
    for (int e = 0; e < ElementCount; ++e) {
        const lessons::CellWords cell = lessons::parseCell(cells[e], {1, Elements[e].boxes});
        const int slot = stateSlot(Element(e));
        s.words[slot] = cell.positions[0];
        for (int b = 0; b < Elements[e].boxes; ++b)
            s.words[slot + 1 + b] = cell.highlights[b];
    }
    return s;
}

// The start values of the block, before the first step is applied.
// clang-format off
//                                              ПК        МК        ТД       АВ       ПУС      НУС       НВС     С1С    С2С    КПТК   СП      ТЭ     КПТП   СЗ     handle ТДК
inline constexpr LessonState StartState = parseSnapshot({"1/2222", "2/2222", "2/222", "1/222", "1/222", "2/2222", "2/22", "2/2", "2/2", "1/2", "2/22", "2/2", "1/2", "1/2", "1/2", "2/2"});
// clang-format on

// ---------------------------------------------------------------------------
// The 41 steps.  Each step writes its whole snapshot, loads its background
// and its page, redraws, and then takes its clip action.

using lessons::ClipAction;
using lessons::LoadMinusToPlusAndPlay;
using lessons::LoadPlusToMinusAndPlay;
using lessons::NoClip;
// Plays whatever clip the redraw left loaded (it follows SwitchState).
using lessons::PlayOnly;

// A row is parsed where it is written: a malformed cell stops the build at
// its row.
struct SnapshotRow {
    int mode, step;
    SnapshotCells cells;
    ClipAction clip;
    LessonState snapshot;

    consteval SnapshotRow(int m, int s, const SnapshotCells& c, ClipAction a)
        : mode(m), step(s), cells(c), clip(a), snapshot(parseSnapshot(c)) {}
};

// clang-format off
inline constexpr SnapshotRow StepSnapshots[] = {
//   step     ПК        МК        ТД       АВ       ПУС      НУС       НВС     С1С    С2С    КПТК   СП      ТЭ     КПТП   СЗ     handle ТДК     clip
    {1,  1, {"1/1221", "2/1221", "1/122", "1/222", "1/222", "2/2222", "2/22", "2/2", "2/2", "1/2", "2/21", "2/2", "1/2", "1/1", "1/2", "1/2"}, NoClip},
    {1,  2, {"1/2222", "2/2222", "1/222", "1/122", "1/122", "2/2222", "2/22", "2/2", "1/1", "1/1", "2/12", "2/2", "1/1", "1/2", "1/1", "1/2"}, NoClip},
    {1,  3, {"1/2222", "2/2222", "1/222", "1/122", "1/222", "1/1222", "1/22", "2/2", "1/1", "1/1", "2/12", "2/2", "1/1", "1/2", "1/1", "1/2"}, NoClip},
    {1,  4, {"1/2222", "2/2122", "1/211", "1/222", "2/211", "1/2112", "2/21", "2/2", "1/2", "1/2", "2/22", "2/2", "1/2", "1/2", "1/2", "1/2"}, NoClip},
    {1,  5, {"2/2222", "2/2222", "1/211", "1/222", "2/211", "1/2112", "2/22", "2/2", "1/2", "1/2", "2/22", "2/2", "1/2", "1/2", "1/2", "1/2"}, LoadPlusToMinusAndPlay},
    {1,  6, {"2/1222", "1/1222", "1/122", "1/222", "2/222", "1/2222", "2/22", "2/2", "1/2", "1/2", "2/22", "2/2", "1/2", "1/2", "1/2", "1/2"}, NoClip},
    {1,  7, {"2/2222", "1/2122", "1/211", "1/222", "2/211", "1/2112", "2/22", "2/2", "1/2", "1/2", "2/22", "2/2", "1/2", "1/2", "1/2", "1/2"}, NoClip},
    {1,  8, {"2/2222", "1/2222", "1/211", "1/222", "2/211", "1/2112", "2/22", "2/2", "1/2", "1/2", "2/22", "2/2", "1/2", "1/2", "1/2", "1/2"}, NoClip},
    {1,  9, {"2/2222", "1/2222", "1/222", "1/222", "2/222", "1/2222", "2/22", "2/2", "1/2", "1/2", "2/22", "2/2", "1/2", "1/2", "1/2", "1/2"}, NoClip},
    {1, 10, {"2/2222", "1/2222", "1/222", "1/222", "2/222", "2/2222", "2/22", "2/2", "2/2", "1/2", "2/22", "2/2", "1/2", "1/2", "1/2", "1/2"}, NoClip},
    {2,  1, {"2/1221", "1/1221", "1/122", "1/222", "2/222", "2/2222", "2/22", "2/2", "2/2", "1/2", "2/21", "2/2", "1/2", "1/1", "1/2", "1/2"}, NoClip},
    {2,  2, {"2/2222", "1/2222", "1/222", "1/212", "2/122", "2/2222", "2/22", "1/1", "2/2", "1/1", "2/12", "2/2", "1/1", "1/2", "1/1", "1/2"}, NoClip},
    {2,  3, {"2/2222", "1/2222", "1/222", "1/212", "2/222", "1/1222", "1/22", "1/1", "2/2", "1/1", "2/12", "2/2", "1/1", "1/2", "1/1", "1/2"}, NoClip},
    {2,  4, {"2/2122", "1/2222", "1/211", "1/222", "1/211", "1/2112", "2/12", "1/2", "2/2", "1/2", "2/22", "2/2", "1/2", "1/2", "1/2", "1/2"}, NoClip},
    {2,  5, {"2/2222", "2/2222", "1/211", "1/222", "1/211", "1/2112", "2/22", "1/2", "2/2", "1/2", "2/22", "2/2", "1/2", "1/2", "1/2", "1/2"}, LoadMinusToPlusAndPlay},
    {2,  6, {"1/1222", "2/1222", "1/122", "1/222", "1/222", "1/2222", "2/22", "1/2", "2/2", "1/2", "2/22", "2/2", "1/2", "1/2", "1/2", "1/2"}, NoClip},
    {2,  7, {"1/2122", "2/2222", "1/211", "1/222", "1/211", "1/2112", "2/22", "1/2", "2/2", "1/2", "2/22", "2/2", "1/2", "1/2", "1/2", "1/2"}, NoClip},
    {2,  8, {"1/2222", "2/2222", "1/211", "1/222", "1/211", "1/2112", "2/22", "1/2", "2/2", "1/2", "2/22", "2/2", "1/2", "1/2", "1/2", "1/2"}, NoClip},
    {2,  9, {"1/2222", "2/2222", "1/222", "1/222", "1/222", "1/2222", "2/22", "1/2", "2/2", "1/2", "2/22", "2/2", "1/2", "1/2", "1/2", "1/2"}, NoClip},
    {2, 10, {"1/2222", "2/2222", "1/222", "1/222", "1/222", "2/2222", "2/22", "2/2", "2/2", "1/2", "2/22", "2/2", "1/2", "1/2", "1/2", "1/2"}, NoClip},
    {3,  1, {"1/1221", "2/1221", "1/122", "1/222", "1/222", "2/2222", "2/22", "2/2", "2/2", "1/2", "2/21", "2/2", "1/2", "1/1", "1/2", "1/2"}, NoClip},
    {3,  2, {"1/2222", "2/2222", "1/222", "1/122", "1/122", "2/2222", "2/22", "2/2", "1/1", "1/1", "2/12", "2/2", "1/1", "1/2", "1/1", "1/2"}, NoClip},
    {3,  3, {"1/2222", "2/2222", "1/222", "1/122", "1/222", "1/1222", "1/22", "2/2", "1/1", "1/1", "2/12", "2/2", "1/1", "1/2", "1/1", "1/2"}, NoClip},
    {3,  4, {"1/2222", "2/2122", "1/211", "1/222", "2/211", "1/2112", "2/21", "2/2", "1/2", "1/2", "2/22", "2/2", "1/2", "1/2", "1/2", "1/2"}, NoClip},
    {3,  5, {"2/2222", "2/2222", "1/211", "1/222", "2/211", "1/2112", "2/22", "2/2", "1/2", "1/2", "2/22", "2/2", "1/2", "1/2", "1/2", "1/2"}, PlayOnly},
    {3,  6, {"2/2222", "2/2222", "1/222", "1/222", "2/222", "1/2222", "2/22", "2/2", "1/2", "1/2", "2/22", "2/2", "1/2", "1/2", "1/2", "1/2"}, NoClip},
    {3,  7, {"2/2222", "2/2222", "1/222", "2/122", "2/222", "1/1222", "2/22", "2/2", "1/1", "1/2", "2/12", "2/2", "1/2", "1/2", "1/1", "1/2"}, NoClip},
    {3,  8, {"2/2122", "2/2222", "1/211", "2/222", "1/211", "1/2112", "2/12", "2/2", "1/2", "1/2", "2/22", "2/2", "1/2", "1/2", "1/2", "2/2"}, NoClip},
    {3,  9, {"2/2222", "2/2222", "1/211", "2/222", "1/211", "1/2112", "2/22", "2/2", "1/2", "1/2", "2/22", "2/2", "1/2", "1/2", "1/2", "1/2"}, PlayOnly},
    {3, 10, {"2/2222", "2/2222", "1/222", "2/222", "1/222", "1/2222", "2/22", "2/2", "1/2", "1/2", "2/22", "2/2", "1/2", "1/2", "1/2", "2/2"}, NoClip},
    {3, 11, {"1/1222", "2/1222", "1/122", "2/222", "1/222", "1/2222", "2/22", "2/2", "1/2", "1/2", "2/22", "2/2", "1/2", "1/2", "1/2", "1/2"}, NoClip},
    {3, 12, {"1/2221", "2/2221", "1/222", "2/222", "1/222", "1/2222", "2/22", "2/2", "1/2", "1/2", "2/21", "2/2", "1/2", "1/1", "1/2", "1/2"}, NoClip},
    {4,  1, {"1/2212", "2/2212", "1/222", "1/222", "1/222", "1/2221", "2/22", "1/2", "2/2", "1/2", "2/22", "2/1", "1/2", "1/2", "1/1", "1/2"}, NoClip},
    {4,  2, {"2/2222", "2/2222", "1/211", "1/222", "1/211", "1/2112", "2/22", "1/2", "2/2", "1/2", "2/22", "2/2", "1/2", "1/2", "1/2", "1/2"}, PlayOnly},
    {4,  3, {"1/2212", "2/2212", "1/222", "1/222", "1/222", "1/2221", "2/22", "1/2", "2/2", "1/2", "2/22", "1/1", "1/2", "1/2", "1/1", "1/2"}, NoClip},
    {4,  4, {"1/1222", "2/1222", "2/111", "1/222", "1/222", "1/2222", "2/22", "1/2", "2/2", "1/2", "2/22", "1/2", "1/2", "1/2", "1/2", "1/2"}, NoClip},
    {4,  5, {"1/2222", "2/2222", "2/222", "1/222", "1/222", "2/2222", "2/22", "1/2", "2/2", "1/2", "2/22", "2/2", "1/2", "1/2", "1/2", "2/1"}, NoClip},
    {4,  6, {"1/1222", "2/1222", "1/122", "1/222", "1/222", "1/2222", "2/22", "1/2", "2/2", "1/2", "2/22", "2/2", "1/2", "1/2", "1/2", "1/2"}, NoClip},
    {5,  1, {"1/2222", "2/2222", "1/222", "1/222", "1/222", "2/2222", "2/22", "2/2", "2/2", "1/2", "2/22", "2/2", "1/2", "1/2", "1/2", "1/2"}, NoClip},
    {5,  2, {"2/2222", "2/2222", "1/222", "1/122", "1/122", "2/2222", "2/22", "2/2", "1/1", "2/2", "2/12", "2/2", "1/1", "1/2", "1/1", "1/2"}, NoClip},
    {6,  1, {"1/2222", "2/2222", "1/222", "1/122", "1/122", "2/2222", "2/22", "2/2", "1/1", "1/1", "1/22", "2/2", "2/2", "1/2", "1/1", "1/2"}, NoClip},
};
// clang-format on

inline constexpr int StepCount = 41;

// ---------------------------------------------------------------------------
// The operating modes (the items of the mode list, in order) and their steps
// (the items of the step list).  Choosing a step sets SwitchState to its
// column before the step runs, and rewinds the clip after it unless the step
// plays one.

struct ModeRow {
    int mode;
    const char* title;
    int steps;
    const char* reloadClip; // reloaded, left stopped, when the mode is chosen; nullptr: untouched
    bool firstStepBeforeReload;
};

// clang-format off
inline constexpr ModeRow Modes[] = {
    {1, "Перевод из + в -",                                    10, PlusToMinusClip, true},
    {2, "Перевод из - в +",                                    10, MinusToPlusClip, false},
    {3, "Автовозврат стрелки ",                                12, nullptr,         false},
    {4, "Пробой тиристора ПТ",                                  6, nullptr,         false},
    {5, "Обрыв предохранителя в цепи датчика",                  2, nullptr,         false},
    {6, "Работа при отсутствии питания или занятости секции",   1, nullptr,         false},
};

struct StepListRow {
    int mode, step;
    const char* title;
    Word switchState;
};

inline constexpr StepListRow StepList[] = {
    {1,  1, "Исходное состояние стрелка в +", InPlus},
    {1,  2, "Срабатывание НВС и НУС",         InPlus},
    {1,  3, "Переключение ПУС",               InPlus},
    {1,  4, "Открытие тиристора МТ",          InPlus},
    {1,  5, "Цепь двигателя",                 InPlus},
    {1,  6, "Окончание перевода",             InMinus},
    {1,  7, "Открытие тиристора ЗМТ",         InMinus},
    {1,  8, "Анодная цепь тиристора ЗМТ",     InMinus},
    {1,  9, "Разряд конденсатора С2",         InMinus},
    {1, 10, "Обесточивание НУС",              InMinus},
    {2,  1, "Исходное состояние стрелка в -", InMinus},
    {2,  2, "Срабатывание НВС и НУС",         InMinus},
    {2,  3, "Переключение ПУС",               InMinus},
    {2,  4, "Открытие тиристора ПТ",          InMinus},
    {2,  5, "Цепь двигателя",                 InMinus},
    {2,  6, "Окончание перевода",             InPlus},
    {2,  7, "Открытие тиристора ЗПТ",         InPlus},
    {2,  8, "Анодная цепь тиристора ЗПТ",     InPlus},
    {2,  9, "Разряд конденсатора С1",         InPlus},
    {2, 10, "Обесточивание НУС",              InPlus},
    {3,  1, "Исходное состояние стрелка в +", InPlus},
    {3,  2, "Срабатывание НВС и НУС",         InPlus},
    {3,  3, "Переключение ПУС",               InPlus},
    {3,  4, "Открытие тиристора МТ",          InPlus},
    {3,  5, "Цепь двигателя",                 InPlus},
    {3,  6, "Обесточивание реле АВ",          InMinus},
    {3,  7, "Переключение реле ПУС",          InMinus},
    {3,  8, "Открытие тиристора ПТ",          InMinus},
    {3,  9, "Цепь двигателя",                 InMinus},
    {3, 10, "Закрытие тиристора МТ",          InPlus},
    {3, 11, "Окончание перевода",             InPlus},
    {3, 12, "Срабатывание реле АВ",           InPlus},
    {4,  1, "Нагрев ТЭ",                      InMinus},
    {4,  2, "Пробой тиристора ПТ",            InMinus},
    {4,  3, "Срабатывание реле ТД ",          InPlus},
    {4,  4, "Обесточивание реле НУС",         InPlus},
    {4,  5, "Нажатие ТДК",                    InPlus},
    {4,  6, "Возвращение в исправное состояние", InPlus},
    {5,  1, "Обрыв предохранителя",           InPlus},
    {5,  2, "Обрыв цепи возбуждения",         InPlus},
    {6,  1, "Обрыв цепи НУС и НВС ",          InPlus},
};
// clang-format on

inline constexpr int ModeCount = 6;

// The row of step s of mode m in StepSnapshots and StepList, or -1.
constexpr int stepIndex(int mode, int step) {
    for (int i = 0; i < StepCount; ++i)
        if (StepSnapshots[i].mode == mode && StepSnapshots[i].step == step)
            return i;
    return -1;
}

// ---------------------------------------------------------------------------
// The tables agree with each other.

namespace detail {

// Box names are the element's label followed by the box number.
constexpr bool boxNamesFollowElements() {
    for (int b = 0; b < BoxCount; ++b) {
        const char* number = lessons::afterPrefix(Boxes[b].box, Elements[Boxes[b].element].label);
        if (number == nullptr || number[0] != char('0' + boxNumber(b)) || number[1] != '\0')
            return false;
        if (b > 0 && Boxes[b].element < Boxes[b - 1].element)
            return false;
    }
    for (int e = 0; e < ElementCount; ++e) {
        if (Elements[e].element != e)
            return false;
        int boxes = 0;
        for (const BoxRow& row : Boxes)
            boxes += row.element == e ? 1 : 0;
        if (boxes != Elements[e].boxes)
            return false;
    }
    return true;
}

// The list of contact pictures is exactly the set the render table names.
constexpr bool contactPicturesMatchRenderTable() {
    std::array<const char*, 4 * BoxCount> named{};
    for (int b = 0; b < BoxCount; ++b) {
        named[4 * b] = Boxes[b].state1;
        named[4 * b + 1] = Boxes[b].stateNot1;
        named[4 * b + 2] = Boxes[b].highlighted1;
        named[4 * b + 3] = Boxes[b].highlightedNot1;
    }
    return lessons::distinctTexts(ContactPictures) && lessons::sameTexts(ContactPictures, named);
}

// Both step tables list the same steps in the same order, numbered from 1
// within each mode, as many as the mode table says.
constexpr bool stepTablesAgree() {
    for (int i = 0; i < StepCount; ++i) {
        if (StepSnapshots[i].mode != StepList[i].mode || StepSnapshots[i].step != StepList[i].step)
            return false;
        const int expected = i > 0 && StepSnapshots[i - 1].mode == StepSnapshots[i].mode
                                 ? StepSnapshots[i - 1].step + 1
                                 : 1;
        if (StepSnapshots[i].step != expected)
            return false;
    }
    int total = 0;
    for (int m = 0; m < ModeCount; ++m) {
        if (Modes[m].mode != m + 1 || stepIndex(m + 1, Modes[m].steps) < 0 ||
            stepIndex(m + 1, Modes[m].steps + 1) >= 0)
            return false;
        total += Modes[m].steps;
    }
    return total == StepCount;
}

} // namespace detail

static_assert(std::size(Elements) == ElementCount);
static_assert(std::size(Boxes) == BoxCount);
static_assert(std::size(ContactPictures) == ContactPictureCount);
static_assert(std::size(StepSnapshots) == StepCount && std::size(StepList) == StepCount);
static_assert(std::size(Modes) == ModeCount);
static_assert(stateSlot(TDK) + Elements[TDK].boxes + 1 == WordCount);
static_assert(detail::boxNamesFollowElements());
static_assert(detail::contactPicturesMatchRenderTable());
static_assert(detail::stepTablesAgree());

// ---------------------------------------------------------------------------
// The same tables as Qt values, for the lesson window and the sample-data
// generator.  File names are literals to follow the program folder.

inline QString BackgroundLiteral(int mode, int step) {
    return QLatin1String(SchematicFolder) + QString::number(mode) + QLatin1Char('\\') +
           QString::number(step) + QLatin1String(".bmp");
}

inline QString PageLiteral(int mode, int step) {
    return QLatin1String(PageFolder) + QString::number(mode) + QLatin1Char('\\') +
           QString::number(step) + QLatin1String(".htm");
}

inline QString ContactLiteral(const char* picture) {
    return QLatin1String(ContactFolder) + QLatin1String(picture) + QLatin1String(".bmp");
}

// The 84 contact pictures as literals ("\Data\JPG\kont\1.bmp", ...).
inline QStringList ContactPictureLiterals() {
    QStringList out;
    for (const char* p : ContactPictures)
        out << ContactLiteral(p);
    return out;
}

inline QStringList ElementLabels() {
    QStringList out;
    for (const ElementRow& e : Elements)
        out << QString::fromUtf8(e.label);
    return out;
}

struct BoxInfo {
    QString name;
    QString elementLabel;
    int left, top; // twips, inside the schematic
};

inline QList<BoxInfo> AllBoxes() {
    QList<BoxInfo> out;
    for (const BoxRow& b : Boxes)
        out.append({QString::fromUtf8(b.box), QString::fromUtf8(Elements[b.element].label), b.left,
                    b.top});
    return out;
}

// The names of the boxes whose highlight word is 1 in a snapshot (the boxes
// on the current path, whether or not they have a highlighted drawing).
inline QStringList HighlightedBoxes(const LessonState& s) {
    QStringList out;
    for (int b = 0; b < BoxCount; ++b)
        if (s.boxHighlight(b) == 1)
            out << QString::fromUtf8(Boxes[b].box);
    return out;
}

struct StepInfo {
    int mode, step;
    QString title;
    Word switchState;
    QString background; // literal of the schematic picture
    QString page;       // literal of the explanation page
    LessonState snapshot;
    ClipAction clip;
};

inline QList<StepInfo> AllSteps() {
    QList<StepInfo> out;
    for (int i = 0; i < StepCount; ++i) {
        const int m = StepList[i].mode, s = StepList[i].step;
        out.append({m, s, QString::fromUtf8(StepList[i].title), StepList[i].switchState,
                    BackgroundLiteral(m, s), PageLiteral(m, s), StepSnapshots[i].snapshot,
                    StepSnapshots[i].clip});
    }
    return out;
}

inline QStringList ModeTitles() {
    QStringList out;
    for (const ModeRow& m : Modes)
        out << QString::fromUtf8(m.title);
    return out;
}

// The step titles of a mode, step 1 first.
inline QStringList StepTitles(int mode) {
    QStringList out;
    for (const StepListRow& r : StepList)
        if (r.mode == mode)
            out << QString::fromUtf8(r.title);
    return out;
}

} // namespace humpswitch
