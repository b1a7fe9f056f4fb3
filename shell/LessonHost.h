#pragma once

class VideoPlayer;

// The lesson window as the shell sees it: it can be shown and hidden, and
// the shell resets its video player when a test ends.  Each lesson program
// registers its window here when it creates it.
class LessonWindow {
public:
    virtual ~LessonWindow() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual VideoPlayer& MP1() = 0;
};

namespace shell {
LessonWindow* lessonWindow();
void setLessonWindow(LessonWindow* window);
} // namespace shell
