#pragma once

#include <functional>

// Ends the program at once, as the lessons' exit confirmation does: every
// window disappears and no further handler of any window runs (no unload
// handler, no timer tick, no queued event).  The lessons write no files, so
// nothing is left to save.  Tests put a recorder in its place.
namespace programend {

// Does not return, unless a test has installed an ender that does.
void EndProgram();

using Ender = std::function<void()>;
// Replaces the real end; an empty function restores it.
void setEnder(Ender ender);

} // namespace programend
