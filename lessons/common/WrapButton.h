#pragma once

// The wrapping command button now lives with the other control builders in
// platform/ (the test screens use it too); this name keeps lesson code that
// still says lessons::WrapButton building.
#include "platform/WrapButton.h"

namespace lessons {
using WrapButton = ::WrapButton;
} // namespace lessons
