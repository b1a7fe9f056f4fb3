#pragma once

// Small constexpr helpers for holding one lesson table against another in
// a static_assert: a picture list that must name exactly the pictures a
// render table uses, step numbers that must run in order, names that must
// not repeat.  A table that disagrees with its neighbour then stops the
// build instead of showing a wrong or missing picture.  Header only, no Qt.

#include <iterator>

namespace lessons {

// Equal texts; two null pointers are equal, a null and a text are not.
constexpr bool sameText(const char* a, const char* b) {
    if (a == nullptr || b == nullptr)
        return a == b;
    while (*a != '\0' && *a == *b)
        ++a, ++b;
    return *a == *b;
}

// `text` begins with `prefix`; returns the rest of the text, or nullptr.
constexpr const char* afterPrefix(const char* text, const char* prefix) {
    if (text == nullptr || prefix == nullptr)
        return nullptr;
    while (*prefix != '\0' && *prefix == *text)
        ++prefix, ++text;
    return *prefix == '\0' ? text : nullptr;
}

// `list` (any range of const char*) holds `text`.
template <class Range> constexpr bool containsText(const Range& list, const char* text) {
    for (const char* t : list)
        if (sameText(t, text))
            return true;
    return false;
}

// No text of `list` appears twice (null entries are skipped).
template <class Range> constexpr bool distinctTexts(const Range& list) {
    for (auto i = std::begin(list); i != std::end(list); ++i)
        for (auto j = std::begin(list); j != i; ++j)
            if (*i != nullptr && sameText(*i, *j))
                return false;
    return true;
}

// Every non-null text of `a` is in `b` and every non-null text of `b` in `a`.
template <class RangeA, class RangeB> constexpr bool sameTexts(const RangeA& a, const RangeB& b) {
    for (const char* t : a)
        if (t != nullptr && !containsText(b, t))
            return false;
    for (const char* t : b)
        if (t != nullptr && !containsText(a, t))
            return false;
    return true;
}

static_assert(sameText("ab", "ab") && !sameText("ab", "abc") && !sameText(nullptr, "a"));
static_assert(sameText(afterPrefix("ПК12", "ПК"), "12") && afterPrefix("МК1", "ПК") == nullptr);

} // namespace lessons
