#pragma once

#include "shell/core/Profile.h"

#include <functional>

// The entry of a lesson program: sets up Qt, hands the shell the program's
// profile, runs Main with the program folder, and then the event loop.
int runLessonProgram(int argc, char** argv, const shell::ProgramProfile& profile,
                     const std::function<void()>& showMainWindow);
