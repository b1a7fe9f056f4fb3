#pragma once

// The snapshot-cell grammar of the lesson tables, parsed while compiling.
//
// A cell gives the position digits of one element (or group of elements), a
// slash, and its highlight digits: "1/1221" is one state word 1 and the four
// highlight words 1, 2, 2, 1; "1212/2121" is four position words and four
// highlight words.  Writing the tables in this compact form lets a reader
// hold each row against its source row; parsing it at compile time means a
// slip in a cell (a stray digit, a missing slash, one digit too few) stops
// the build at the row that holds it instead of drawing a wrong picture.
//
// Each column of a table has a shape: how many position digits, how many
// highlight digits, and the highest position digit it allows (2 for
// two-picture elements, 3 where an element has a third picture).  Highlight
// digits are always 1 or 2.  Header only, no Qt.

#include "lessons/common/Word.h"

#include <array>

namespace lessons {

// The most digits on either side of the slash.
inline constexpr int MaxCellDigits = 8;

struct CellShape {
    int positions;        // digits before the slash
    int highlights;       // digits after it
    Word maxPosition = 2; // position digits run from 1 to this
};

enum class CellFault {
    None,
    Missing,             // no cell at all (a row one cell short)
    PositionNotAllowed,  // a position digit outside 1..maxPosition
    WrongPositionCount,  // more or fewer position digits than the shape has
    NoSlash,             // the position digits are not followed by '/'
    HighlightNot1Or2,    // a highlight digit other than 1 or 2
    WrongHighlightCount, // more or fewer highlight digits than the shape has
    BadShape,            // the shape itself is out of range
};

// Why `cell` does not fit `shape`, or CellFault::None.
constexpr CellFault cellFault(const char* cell, CellShape shape) {
    if (shape.positions < 1 || shape.positions > MaxCellDigits || shape.highlights < 1 ||
        shape.highlights > MaxCellDigits || shape.maxPosition < 1 || shape.maxPosition > 9)
        return CellFault::BadShape;
    if (cell == nullptr)
        return CellFault::Missing;
    const char* p = cell;
    for (int i = 0; i < shape.positions; ++i, ++p) {
        if (*p == '/')
            return CellFault::WrongPositionCount;
        if (*p < '0' || *p > '9')
            return CellFault::NoSlash;
        if (*p < '1' || *p > '0' + shape.maxPosition)
            return CellFault::PositionNotAllowed;
    }
    if (*p >= '0' && *p <= '9')
        return CellFault::WrongPositionCount;
    if (*p != '/')
        return CellFault::NoSlash;
    ++p;
    int n = 0;
    for (; *p != '\0'; ++p, ++n)
        if (*p != '1' && *p != '2')
            return CellFault::HighlightNot1Or2;
    return n == shape.highlights ? CellFault::None : CellFault::WrongHighlightCount;
}

// The words of one parsed cell, element 1 first; unused places stay 0.
struct CellWords {
    std::array<Word, MaxCellDigits> positions{};
    std::array<Word, MaxCellDigits> highlights{};
    friend constexpr bool operator==(const CellWords&, const CellWords&) = default;
};

namespace detail {
// Not constexpr: reaching one while a table is parsed stops the build, and
// the compiler names the function and the row being parsed.
void snapshot_cell_missing();
void snapshot_position_digit_not_allowed_in_this_column();
void snapshot_cell_has_not_one_position_word_per_element();
void snapshot_cell_has_no_slash_after_its_position_digits();
void snapshot_highlight_word_is_not_1_or_2();
void snapshot_cell_has_not_one_highlight_word_per_element();
void snapshot_column_shape_out_of_range();
void snapshot_row_has_not_one_cell_per_column();
} // namespace detail

// Stops the build when `fault` is not None; does nothing otherwise.
consteval void rejectCell(CellFault fault) {
    switch (fault) {
    case CellFault::None:
        return;
    case CellFault::Missing:
        detail::snapshot_cell_missing();
        return;
    case CellFault::PositionNotAllowed:
        detail::snapshot_position_digit_not_allowed_in_this_column();
        return;
    case CellFault::WrongPositionCount:
        detail::snapshot_cell_has_not_one_position_word_per_element();
        return;
    case CellFault::NoSlash:
        detail::snapshot_cell_has_no_slash_after_its_position_digits();
        return;
    case CellFault::HighlightNot1Or2:
        detail::snapshot_highlight_word_is_not_1_or_2();
        return;
    case CellFault::WrongHighlightCount:
        detail::snapshot_cell_has_not_one_highlight_word_per_element();
        return;
    case CellFault::BadShape:
        detail::snapshot_column_shape_out_of_range();
        return;
    }
}

// Parses a cell that must fit `shape`; a cell that does not stops the build.
consteval CellWords parseCell(const char* cell, CellShape shape) {
    rejectCell(cellFault(cell, shape));
    CellWords w;
    for (int i = 0; i < shape.positions; ++i)
        w.positions[i] = Word(cell[i] - '0');
    for (int i = 0; i < shape.highlights; ++i)
        w.highlights[i] = Word(cell[shape.positions + 1 + i] - '0');
    return w;
}

// The grammar's own checks; the test of the lesson tables holds a longer
// table of cases.
static_assert(cellFault("1/1221", {1, 4}) == CellFault::None);
static_assert(cellFault("1212/2121", {4, 4}) == CellFault::None);
static_assert(cellFault("3/2", {1, 1, 3}) == CellFault::None);
static_assert(cellFault("3/2", {1, 1}) == CellFault::PositionNotAllowed);
static_assert(cellFault("1/122", {1, 4}) == CellFault::WrongHighlightCount);
static_assert(cellFault("1-1221", {1, 4}) == CellFault::NoSlash);
static_assert(cellFault("111/2222", {4, 4}) == CellFault::WrongPositionCount);
static_assert(cellFault("1/1201", {1, 4}) == CellFault::HighlightNot1Or2);
static_assert(parseCell("12/21", {2, 2}).positions[1] == 2);
static_assert(parseCell("12/21", {2, 2}).highlights[1] == 1);

} // namespace lessons
