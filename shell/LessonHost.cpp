#include "shell/LessonHost.h"

namespace shell {
namespace {
LessonWindow* current = nullptr;
}
LessonWindow* lessonWindow() {
    return current;
}
void setLessonWindow(LessonWindow* window) {
    current = window;
}
} // namespace shell
