#pragma once

#include "shell/core/Profile.h"

namespace shell {

// Hands control back to the lesson window after a test: resets its player
// (size, settings, the clip "plus to minus.avi" loaded and stopped, the
// control disabled), sets the final size and shows the window.
void ReturnToLesson(const PlayerSize& entry, const PlayerSize& final);

} // namespace shell
