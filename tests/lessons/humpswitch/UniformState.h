#pragma once

#include "lessons/humpswitch/Tables.h"

namespace humpswitch {

// A block whose state words all hold `state` and highlight words `highlight`.
inline LessonState uniformState(Word state, Word highlight) {
    LessonState s;
    for (int e = 0; e < ElementCount; ++e) {
        s.setState(Element(e), state);
        for (int n = 1; n <= Elements[e].boxes; ++n)
            s.setHighlight(Element(e), n, highlight);
    }
    return s;
}

} // namespace humpswitch
