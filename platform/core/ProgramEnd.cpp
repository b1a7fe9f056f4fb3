#include "platform/core/ProgramEnd.h"

#include <cstdio>
#include <cstdlib>

namespace programend {

namespace {
Ender& ender() {
    static Ender e;
    return e;
}
} // namespace

void EndProgram() {
    if (ender()) {
        ender()();
        return;
    }
    // No destructor and no event loop runs after this point, so no window
    // gets a chance to run a handler on its way out.
    std::fflush(nullptr);
    std::_Exit(0);
}

void setEnder(Ender e) {
    ender() = std::move(e);
}

} // namespace programend
