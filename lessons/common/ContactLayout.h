#pragma once

// The contact layout of the circuit state: one block of 46 signed 16-bit
// words that fivewire and twowire both keep, written whole by a stage (or by
// the initial state, or with its highlights cleared) and read only by the
// lesson's RedrawScheme.  Element k of an array belongs to the picture whose
// name ends in k: PPS_pos[2] is the position of PPS3.
//
// The stage tables write a snapshot as one cell per column, in the order of
// LayoutColumn below: "2222/1222" for an array pair (four positions, a slash,
// four highlights), "1/2" for a single pair, the lamp word and its highlight
// for a lamp.  Tables that leave out the P1 column (P1 is not drawn there)
// leave P1's words as they are.  The cells are parsed while compiling; a
// malformed cell stops the build.  Header only, no Qt.

#include "lessons/common/SnapshotCell.h"
#include "lessons/common/Word.h"

#include <array>
#include <bit>
#include <type_traits>

namespace lessons {

struct ContactLayout {
    Word PPS_pos[4];
    Word PPS_hl[4];
    Word NPS_pos[4];
    Word NPS_hl[4];
    Word P1_pos;
    Word P1_hl;
    Word OK_n_pos;
    Word OK_n_hl;
    Word OK_p_pos;
    Word OK_p_hl;
    Word PK1_pos;
    Word PK1_hl;
    Word MK1_pos;
    Word MK1_hl;
    Word Z1_pos;
    Word Z1_hl;
    Word SP1_pos;
    Word SP1_hl;
    Word L_red_on;
    Word L_red_hl;
    Word L_yellow_on;
    Word L_yellow_hl;
    Word L_green_on;
    Word L_green_hl;
    Word Ap_pos[4];
    Word Ap_hl[4];
    Word Handl_pos;
    Word Handl_hl;

    friend constexpr bool operator==(const ContactLayout&, const ContactLayout&) = default;
};

inline constexpr int ContactLayoutWords = 46;
inline constexpr int HighlightWords = 23;
static_assert(sizeof(ContactLayout) == ContactLayoutWords * sizeof(Word));
static_assert(std::is_standard_layout_v<ContactLayout> && std::is_trivial_v<ContactLayout>);

// The columns of the stage tables, in the declared order of the layout.
// Each names a pair of words (arrays: four pairs) that drive one picture
// (arrays: four pictures).
enum class LayoutColumn {
    PPS,
    NPS,
    P1,
    OK_n,
    OK_p,
    PK1,
    MK1,
    Z1,
    SP1,
    L_red,
    L_yellow,
    L_green,
    Ap,
    Handl,
};
inline constexpr int LayoutColumnCount = 14;

inline constexpr const char* LayoutColumnNames[LayoutColumnCount] = {
    "PPS", "NPS", "P1",    "OK_n",     "OK_p",    "PK1", "MK1",
    "Z1",  "SP1", "L_red", "L_yellow", "L_green", "Ap",  "Handl",
};

// The four-element columns.
constexpr bool isArrayColumn(LayoutColumn c) {
    return c == LayoutColumn::PPS || c == LayoutColumn::NPS || c == LayoutColumn::Ap;
}

constexpr bool isLampColumn(LayoutColumn c) {
    return c == LayoutColumn::L_red || c == LayoutColumn::L_yellow || c == LayoutColumn::L_green;
}

// How many pictures a column drives: 4 for the arrays, 1 otherwise.
constexpr int elementsOf(LayoutColumn c) {
    return isArrayColumn(c) ? 4 : 1;
}

// One pair of words: a column and, for the array columns, the element 1..4.
struct WordPair {
    LayoutColumn column;
    int element = 1;
    friend constexpr bool operator==(const WordPair&, const WordPair&) = default;
};

// The 23 pairs of the layout in declared order (PPS 1..4, NPS 1..4, P1, ...).
inline constexpr auto LayoutPairs = [] {
    std::array<WordPair, HighlightWords> pairs{};
    int i = 0;
    for (int c = 0; c < LayoutColumnCount; ++c)
        for (int k = 1; k <= elementsOf(LayoutColumn(c)); ++k)
            pairs[i++] = {LayoutColumn(c), k};
    return pairs;
}();

namespace detail {
// The two words of a pair; both null for a pair outside the layout.
template <class Layout> constexpr auto pairWords(Layout& s, WordPair w) {
    using W = std::conditional_t<std::is_const_v<Layout>, const Word, Word>;
    struct Pair {
        W* position = nullptr;
        W* highlight = nullptr;
    };
    const int k = w.element - 1;
    if (k < 0 || k >= elementsOf(w.column))
        return Pair{};
    switch (w.column) {
    case LayoutColumn::PPS:
        return Pair{&s.PPS_pos[k], &s.PPS_hl[k]};
    case LayoutColumn::NPS:
        return Pair{&s.NPS_pos[k], &s.NPS_hl[k]};
    case LayoutColumn::P1:
        return Pair{&s.P1_pos, &s.P1_hl};
    case LayoutColumn::OK_n:
        return Pair{&s.OK_n_pos, &s.OK_n_hl};
    case LayoutColumn::OK_p:
        return Pair{&s.OK_p_pos, &s.OK_p_hl};
    case LayoutColumn::PK1:
        return Pair{&s.PK1_pos, &s.PK1_hl};
    case LayoutColumn::MK1:
        return Pair{&s.MK1_pos, &s.MK1_hl};
    case LayoutColumn::Z1:
        return Pair{&s.Z1_pos, &s.Z1_hl};
    case LayoutColumn::SP1:
        return Pair{&s.SP1_pos, &s.SP1_hl};
    case LayoutColumn::L_red:
        return Pair{&s.L_red_on, &s.L_red_hl};
    case LayoutColumn::L_yellow:
        return Pair{&s.L_yellow_on, &s.L_yellow_hl};
    case LayoutColumn::L_green:
        return Pair{&s.L_green_on, &s.L_green_hl};
    case LayoutColumn::Ap:
        return Pair{&s.Ap_pos[k], &s.Ap_hl[k]};
    case LayoutColumn::Handl:
        return Pair{&s.Handl_pos, &s.Handl_hl};
    }
    return Pair{};
}
} // namespace detail

// The position (or lamp) word of a pair, and its highlight word; a pair
// outside the layout (an element not 1..4, or not 1 for a single pair)
// reads as 0.
constexpr Word positionWord(const ContactLayout& s, WordPair w) {
    const auto p = detail::pairWords(s, w);
    return p.position != nullptr ? *p.position : Word(0);
}
constexpr Word highlightWord(const ContactLayout& s, WordPair w) {
    const auto p = detail::pairWords(s, w);
    return p.highlight != nullptr ? *p.highlight : Word(0);
}

// Writes both words of a pair; a pair outside the layout writes nothing.
constexpr void setPair(ContactLayout& s, WordPair w, Word position, Word highlight) {
    const auto p = detail::pairWords(s, w);
    if (p.position != nullptr) {
        *p.position = position;
        *p.highlight = highlight;
    }
}

// Every word of the block belongs to exactly one pair.
static_assert([] {
    ContactLayout s{};
    int i = 1;
    for (WordPair w : LayoutPairs)
        setPair(s, w, Word(i), Word(100 + i)), ++i;
    const auto words = std::bit_cast<std::array<Word, ContactLayoutWords>>(s);
    for (int a = 0; a < ContactLayoutWords; ++a) {
        if (words[a] == 0)
            return false;
        for (int b = 0; b < a; ++b)
            if (words[a] == words[b])
                return false;
    }
    return true;
}());

// Which columns a lesson's stage table has and the positions each allows.
struct LayoutColumns {
    bool hasP1 = true;    // false: the table has no P1 column and leaves P1 alone
    Word apPositions = 2; // highest digit of Ap's positions (3: a third picture)
    Word handlPositions = 2;
};

// The shape of a column's cells under `columns`.
constexpr CellShape columnShape(LayoutColumn c, LayoutColumns columns) {
    const int n = elementsOf(c);
    const Word max = c == LayoutColumn::Ap      ? columns.apPositions
                     : c == LayoutColumn::Handl ? columns.handlPositions
                                                : Word(2);
    return {n, n, max};
}

// The cells of one row, one per column the lesson's table has, in column
// order; a table without P1 has 13 cells and leaves the last place empty.
using LayoutCells = std::array<const char*, LayoutColumnCount>;

// A parsed row: the words it writes.  Writing it replaces every word of the
// layout except P1's when the row's table has no P1 column.
struct LayoutSnapshot {
    ContactLayout words{};
    bool writesP1 = true;

    constexpr void writeTo(ContactLayout& target) const {
        const Word p1pos = target.P1_pos, p1hl = target.P1_hl;
        target = words;
        if (!writesP1) {
            target.P1_pos = p1pos;
            target.P1_hl = p1hl;
        }
    }
    friend constexpr bool operator==(const LayoutSnapshot&, const LayoutSnapshot&) = default;
};

// Parses a row of cells in the notation of `columns`; a malformed cell, or a
// row with one cell too many or too few, stops the build.
consteval LayoutSnapshot parseLayout(const LayoutCells& cells, LayoutColumns columns) {
    int given = 0;
    for (const char* c : cells)
        given += c != nullptr ? 1 : 0;
    if (given != LayoutColumnCount - (columns.hasP1 ? 0 : 1))
        detail::snapshot_row_has_not_one_cell_per_column();
    LayoutSnapshot row;
    row.writesP1 = columns.hasP1;
    int cell = 0;
    for (int c = 0; c < LayoutColumnCount; ++c) {
        const auto column = LayoutColumn(c);
        if (column == LayoutColumn::P1 && !columns.hasP1)
            continue;
        const CellWords w = parseCell(cells[cell++], columnShape(column, columns));
        for (int k = 1; k <= elementsOf(column); ++k)
            setPair(row.words, {column, k}, w.positions[k - 1], w.highlights[k - 1]);
    }
    return row;
}

// Sets the 23 highlight words to 2 and leaves every position and lamp word
// as it is.
constexpr void clearHighlightWords(ContactLayout& s) {
    for (WordPair w : LayoutPairs)
        setPair(s, w, positionWord(s, w), 2);
}

// ClearHighlights: the layout without highlights, then the lesson's own
// RedrawScheme, so the schematic keeps the positions of the last stage and
// loses its path.  `redrawScheme` is any callable: [this] { RedrawScheme(); }.
template <class Redraw> void ClearHighlights(ContactLayout& layout, Redraw&& redrawScheme) {
    clearHighlightWords(layout);
    redrawScheme();
}

} // namespace lessons
