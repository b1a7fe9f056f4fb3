#include "shell/HandBack.h"

#include "platform/core/VideoPlayer.h"
#include "shell/LessonHost.h"
#include "shell/core/DataFiles.h"
#include "shell/core/Startup.h"

namespace shell {

void ReturnToLesson(const PlayerSize& entry, const PlayerSize& final) {
    LessonWindow* lesson = lessonWindow();
    if (!lesson)
        return;
    VideoPlayer& mp = lesson->MP1();
    mp.setHeight(entry.height);
    mp.setWidth(entry.width);
    mp.setPlayerMode1032(4);
    mp.setPlayerFlag1025(false);
    mp.setEnabled(false);
    mp.setPlayerFlag23(false);
    mp.setClipFile(AppPath + QString::fromLatin1(files::HandBackClip));
    mp.StopClip();
    mp.setPlayerFlag1025(false);
    mp.setEnabled(false);
    mp.setPlayerFlag23(false);
    mp.setPlayerMode1032(4);
    mp.setHeight(final.height);
    mp.setWidth(final.width);
    lesson->Show();
}

} // namespace shell
