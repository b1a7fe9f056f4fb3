#pragma once

// What the two contact-layout lessons (fivewire, twowire) write their tables
// in, and what they ask of those tables beyond one row: seven stages per
// throw, 2_1 .. 2_7 then 1_1 .. 1_7, a stage with a button and no content
// where a lesson has one, the captions as the buttons carry them, and the
// boxes a snapshot puts on the current path.  Checked while compiling where
// it can be; the QString helper at the end needs Qt Core.

#include "lessons/common/ClipAction.h"
#include "lessons/common/ContactLayout.h"
#include "lessons/common/ContactPictures.h"
#include "lessons/common/StageTable.h"
#include "lessons/common/Word.h"

#include <QString>
#include <QStringList>

#include <span>

namespace lessons {

// A stage with a button and no content: running it writes no word, loads no
// picture, opens no page and does not redraw.
struct EmptyStageRow {
    int direction, stage;
    const char* caption;
};

inline constexpr int StagesPerThrow = 7;

// The stages with content and the empty ones together are the fourteen
// stages of the two throws, each once, in the order 2_1 .. 2_7, 1_1 .. 1_7
// (both lists in that order).
constexpr bool stagesRunBothThrows(std::span<const StageRow> stages,
                                   std::span<const EmptyStageRow> empty) {
    std::size_t row = 0, none = 0;
    for (int i = 0; i < 2 * StagesPerThrow; ++i) {
        const int direction = i < StagesPerThrow ? 2 : 1;
        const int stage = i % StagesPerThrow + 1;
        if (row < stages.size() && stages[row].direction == direction && stages[row].stage == stage)
            ++row;
        else if (none < empty.size() && empty[none].direction == direction &&
                 empty[none].stage == stage)
            ++none;
        else
            return false;
    }
    return row == stages.size() && none == empty.size();
}

// The captions of stages 1_1 and 1_3 begin with the Latin capital C (as the
// buttons carry them); every other caption begins with a Cyrillic letter.
constexpr bool captionsBeginAsTheButtons(std::span<const StageRow> stages) {
    for (const StageRow& row : stages) {
        const bool latin = row.direction == 1 && (row.stage == 1 || row.stage == 3);
        // A Cyrillic capital letter is two bytes in UTF-8, the first 0xD0.
        if ((row.caption[0] == 'C') != latin || (!latin && row.caption[0] != '\xD0'))
            return false;
    }
    return true;
}

// The caption of a stage's button, empty stages included; nullptr when the
// pair is no stage.
constexpr const char* stageCaption(std::span<const StageRow> stages,
                                   std::span<const EmptyStageRow> empty, int direction, int stage) {
    for (const StageRow& row : stages)
        if (row.direction == direction && row.stage == stage)
            return row.caption;
    for (const EmptyStageRow& row : empty)
        if (row.direction == direction && row.stage == stage)
            return row.caption;
    return nullptr;
}

// Both tables of a lesson hold: the render table in drawing order with
// `boxCount` rows, the stages of both throws each once, and the captions as
// the buttons carry them.
constexpr bool contactTablesHold(std::span<const RenderRow> boxes, int boxCount,
                                 std::span<const StageRow> stages,
                                 std::span<const EmptyStageRow> empty) {
    return renderRowsHold(boxes) && boxes.size() == std::size_t(boxCount) &&
           stagesRunBothThrows(stages, empty) && captionsBeginAsTheButtons(stages);
}

// The names of the boxes of a render table whose highlight word is 1 in a
// snapshot (the boxes on the current path), in drawing order.
inline QStringList highlightedBoxes(const ContactLayout& s, std::span<const RenderRow> rows) {
    QStringList out;
    for (const RenderRow& row : rows)
        if (highlightWord(s, row.words) == 1)
            out << QString::fromLatin1(row.name);
    return out;
}

// The names a lesson's Tables.h is written in (using namespace
// lessons::contacttables inside the lesson's namespace).
namespace contacttables {
using lessons::InMinus;
using lessons::InPlus;
using lessons::ThrowingToPlus;
using lessons::Word;
// The circuit state: the contact layout.
using LessonState = lessons::ContactLayout;
using lessons::MinusToPlusClip;
using lessons::PlusToMinusClip;
// A row of the render table: name, Left, Top, words, drawing, pictures.
using BoxRow = lessons::RenderRow;
using lessons::LayoutColumn;
inline constexpr auto TwoPictures = lessons::Drawing::TwoPictures;
inline constexpr auto ThreePictures = lessons::Drawing::ThreePictures;
inline constexpr auto Lamp = lessons::Drawing::Lamp;
using lessons::EmptyStageRow;
using lessons::StageRow;
// Actions after the redraw.
using lessons::Nothing;
using lessons::thenSwitchState;
inline constexpr lessons::AfterRedraw PlayMinusToPlus{lessons::LoadMinusToPlusAndPlay};
inline constexpr lessons::AfterRedraw PlayPlusToMinus{lessons::LoadPlusToMinusAndPlay};
inline constexpr lessons::AfterRedraw HaltClip{lessons::HaltOnly};
} // namespace contacttables

} // namespace lessons
