#pragma once

#include "shell/core/Profile.h"

namespace fivewire {

// What fivewire's shell screens do differently: its intro sentence, and the
// player's normal size as entry and final size of both of its hand-backs.
shell::ProgramProfile Profile();

} // namespace fivewire
