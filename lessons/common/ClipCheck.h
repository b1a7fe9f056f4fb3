#pragma once

// The player side of a lesson's redraw and steps: the clip check by switch
// position under the lesson's ClipRule, and the clip actions of a step.

#include "lessons/common/ClipAction.h"

#include <QString>

class VideoPlayer;

namespace lessons {

// The clip for a switch position under `rule`: its InPlus clip for InPlus,
// its other clip for every other value; the program folder first.
QString clipFor(const ClipRule& rule, int switchState);

// Brings the player in line with the switch position.  When it holds
// another clip (full paths compared exactly, case counts): loads the wanted
// one, stops it and, when `moveTo` is given, sets the player's left, top,
// height and width in that order.  A player that already holds the clip is
// neither reloaded nor stopped nor moved.  Then, under an alwaysRewind rule,
// ClipPosition := 0 whether the clip changed or not.  Returns whether it
// loaded the clip.
bool checkClip(VideoPlayer& MP1, const ClipRule& rule, int switchState,
               const PlayerPlace* moveTo = nullptr);

// A step's clip action: ClipFile := the clip (program folder first), then
// PlayClip; or HaltClip.  NoClip touches nothing.
void applyClipAction(VideoPlayer& MP1, const ClipAction& action);

} // namespace lessons
