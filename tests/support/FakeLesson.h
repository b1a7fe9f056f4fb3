#pragma once

// A stand-in for a program's lesson window, as the shell sees it: a
// recording player and a record of Show and Hide.

#include "shell/LessonHost.h"
#include "support/Fakes.h"

struct FakeLesson : LessonWindow {
    FakeVideoPlayer player;
    bool visible = true;
    int shows = 0;
    void Show() override {
        visible = true;
        ++shows;
    }
    void Hide() override { visible = false; }
    VideoPlayer& MP1() override { return player; }

    FakeLesson() { shell::setLessonWindow(this); }
    ~FakeLesson() override { shell::setLessonWindow(nullptr); }
};
