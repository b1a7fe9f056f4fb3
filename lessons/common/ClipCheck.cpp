#include "lessons/common/ClipCheck.h"

#include "platform/core/VideoPlayer.h"
#include "shell/core/Startup.h"

namespace lessons {

QString clipFor(const ClipRule& rule, int switchState) {
    return shell::AppPath + QLatin1String(switchState == InPlus ? rule.inPlus : rule.otherwise);
}

bool checkClip(VideoPlayer& MP1, const ClipRule& rule, int switchState, const PlayerPlace* moveTo) {
    const QString wanted = clipFor(rule, switchState);
    const bool load = MP1.ClipFile() != wanted;
    if (load) {
        MP1.setClipFile(wanted);
        MP1.StopClip();
        if (moveTo != nullptr) {
            MP1.setLeft(moveTo->left);
            MP1.setTop(moveTo->top);
            MP1.setHeight(moveTo->height);
            MP1.setWidth(moveTo->width);
        }
    }
    if (rule.alwaysRewind)
        MP1.setClipPosition(0.0);
    return load;
}

void applyClipAction(VideoPlayer& MP1, const ClipAction& action) {
    if (action.load != nullptr)
        MP1.setClipFile(shell::AppPath + QLatin1String(action.load));
    if (action.play)
        MP1.PlayClip();
    if (action.halt)
        MP1.HaltClip();
}

} // namespace lessons
