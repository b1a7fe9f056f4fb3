#pragma once

// twowire's fourteen step buttons as one table: two rows of seven in the
// analysis panel, the upper row for the throw from plus to minus (the steps
// of chain 1), the lower row for the throw from minus to plus (chain 2).  A
// click writes the row's switch position, then runs the row's step.

#include "lessons/common/LessonCommands.h"

#include <cstddef>
#include <iterator>
#include <string_view>

namespace twowire {

struct StepButtonRow {
    const char* name;
    // The step's title.  The captions of Комманда8 and Комманда9 begin with
    // the Latin C, not the Cyrillic С that looks the same.
    const char* caption;
    int left, top, width; // twips, inside Frame1
    int switchState;      // written before the step runs
    int chain, step;      // the step run: Step_<chain>_<step>
};

inline constexpr int StepButtonHeight = 615;
inline constexpr int UpperRowTop = 240;
inline constexpr int LowerRowTop = 960;

using lessons::InMinus;
using lessons::InPlus;

// clang-format off
inline constexpr StepButtonRow StepButtons[] = {
    // upper row: from plus to minus
    {"Комманда8",  "Cрабатывание НПС",   1320, UpperRowTop, 1335, InPlus,  1, 1},
    {"Комманда7",  "Срабатывание ППС",   2650, UpperRowTop, 1335, InPlus,  1, 2},
    {"Комманда9",  "Cрабатывание Р",     4000, UpperRowTop, 1335, InPlus,  1, 3},
    {"Комманда3",  "Цепь двигателя",     5350, UpperRowTop,  975, InPlus,  1, 4},
    {"Комманда10", "Идет перевод",       6360, UpperRowTop, 1095, InPlus,  1, 5},
    {"Комманда5",  "Контрольная цепь",   7480, UpperRowTop, 1215, InMinus, 1, 6},
    {"Комманда11", "Контроль на пульте", 8720, UpperRowTop,  975, InMinus, 1, 7},
    // lower row: from minus to plus
    {"Комманда2",  "Срабатывание НПС",   1320, LowerRowTop, 1335, InMinus, 2, 1},
    {"Комманда4",  "Срабатывание ППС",   2650, LowerRowTop, 1335, InMinus, 2, 2},
    {"Комманда6",  "Срабатывание Р",     4000, LowerRowTop, 1335, InMinus, 2, 3},
    {"Комманда1",  "Цепь двигателя",     5350, LowerRowTop,  975, InMinus, 2, 4},
    {"Комманда12", "Идет перевод",       6360, LowerRowTop, 1095, InMinus, 2, 5},
    {"Комманда13", "Контрольная цепь",   7480, LowerRowTop, 1215, InPlus,  2, 6},
    {"Комманда14", "Контроль на пульте", 8720, LowerRowTop,  975, InPlus,  2, 7},
};
// clang-format on

namespace detail {
// Each step of both chains has exactly one button, in its row in step order.
constexpr bool everyStepOnce() {
    if (std::size(StepButtons) != 14)
        return false;
    for (std::size_t i = 0; i < std::size(StepButtons); ++i) {
        const StepButtonRow& b = StepButtons[i];
        if (b.chain != int(i / 7) + 1 || b.step != int(i % 7) + 1)
            return false;
        if (b.top != (b.chain == 1 ? UpperRowTop : LowerRowTop))
            return false;
    }
    return true;
}
// Up to the step in which the point machine moves, the switch lies where the
// throw starts from; from the control circuit on, in its new position.
constexpr bool positionsFollowTheThrow() {
    for (const StepButtonRow& b : StepButtons) {
        const int from = b.chain == 1 ? InPlus : InMinus;
        const int to = b.chain == 1 ? InMinus : InPlus;
        if (b.switchState != (b.step <= 5 ? from : to))
            return false;
    }
    return true;
}
// Left to right without overlap, and clear of the row headings and the demo
// buttons.
constexpr bool rowsInOrder() {
    for (std::size_t i = 0; i < std::size(StepButtons); ++i) {
        const StepButtonRow& b = StepButtons[i];
        if (b.left + 15 < 1335 || b.left + b.width > 9960)
            return false;
        if (i % 7 != 0 && StepButtons[i - 1].left + StepButtons[i - 1].width > b.left + 15)
            return false;
    }
    return true;
}
constexpr bool latinC(const char* caption) {
    return caption[0] == 'C';
}
} // namespace detail
static_assert(detail::everyStepOnce());
static_assert(detail::positionsFollowTheThrow());
static_assert(detail::rowsInOrder());
static_assert(detail::latinC(StepButtons[0].caption) && detail::latinC(StepButtons[2].caption));
static_assert(std::string_view(StepButtons[9].caption) ==
              "Срабатывание Р"); // Cyrillic in Комманда6

} // namespace twowire
