#pragma once

// One row of a contact-layout lesson's stage table: what the stage is called,
// what it shows and the snapshot it writes, parsed where it is written.
// Header only, no Qt.
//
//   inline constexpr lessons::LayoutColumns Columns{.hasP1 = false, .apPositions = 3,
//                                                   .handlPositions = 3};
//   inline constexpr lessons::StageRow Stages[] = {
//       {2, 5, "Идет перевод", "\\Data\\JPG\\all_Din+.bmp", "\\data\\htm\\2_5.htm", Columns,
//        {"1111/2112", "1111/2111", "2/2", ...}, {lessons::LoadMinusToPlusAndPlay}},
//       ...
//   };

#include "lessons/common/ClipAction.h"
#include "lessons/common/ContactLayout.h"

namespace lessons {

struct StageRow {
    int direction, stage;   // Step_2_5 is direction 2, stage 5
    const char* caption;    // the caption of the stage's button, as written
    const char* background; // literal loaded into All_pic
    const char* page;       // literal opened in WB1
    LayoutCells cells;      // the row as written, for tests and the sample pages
    AfterRedraw after;
    LayoutSnapshot snapshot; // the parsed cells

    consteval StageRow(int direction, int stage, const char* caption, const char* background,
                       const char* page, LayoutColumns columns, const LayoutCells& cells,
                       AfterRedraw after)
        : direction(direction), stage(stage), caption(caption), background(background), page(page),
          cells(cells), after(after), snapshot(parseLayout(cells, columns)) {}
};

// The row of a stage in `stages`, or nullptr: a stage that has no row (an
// empty stage) changes nothing when it runs.
template <class Range>
constexpr const StageRow* findStage(const Range& stages, int direction, int stage) {
    for (const StageRow& row : stages)
        if (row.direction == direction && row.stage == stage)
            return &row;
    return nullptr;
}

} // namespace lessons
