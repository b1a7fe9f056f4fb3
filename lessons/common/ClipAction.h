#pragma once

// What a lesson step does with the video player after its redraw, and how a
// lesson's redraw keeps the player's clip in line with the switch position.
// Only data here (header only, no Qt); ClipCheck.h applies it.

#include "lessons/common/Word.h"

namespace lessons {

// The two point-machine clips, as literals that follow the program folder.
// The clip check compares the full string exactly, so these are written in
// the one spelling every lesson uses.
inline constexpr const char* PlusToMinusClip = "\\data\\avi\\plus to minus.avi";
inline constexpr const char* MinusToPlusClip = "\\data\\avi\\minus to plus.avi";

// A step's clip action, taken after its redraw: load a clip (assigned even
// when that same clip is loaded, so it starts from its beginning), then play
// it, or halt whatever plays.
struct ClipAction {
    const char* load = nullptr; // clip literal to assign to ClipFile, or nullptr
    bool play = false;          // PlayClip (the clip just loaded, or the one the redraw left)
    bool halt = false;          // HaltClip
    friend constexpr bool operator==(const ClipAction&, const ClipAction&) = default;
};

inline constexpr ClipAction NoClip{};
// Plays whatever clip the redraw left loaded (it follows SwitchState).
inline constexpr ClipAction PlayOnly{nullptr, true};
inline constexpr ClipAction HaltOnly{nullptr, false, true};
constexpr ClipAction loadAndPlay(const char* clip) {
    return {clip, true};
}
inline constexpr ClipAction LoadPlusToMinusAndPlay = loadAndPlay(PlusToMinusClip);
inline constexpr ClipAction LoadMinusToPlusAndPlay = loadAndPlay(MinusToPlusClip);

// Everything a step may do after its redraw: its clip action, then a new
// switch position.  The new position reaches the player only at the next
// redraw, which is why it is set after this step's redraw and not before.
struct AfterRedraw {
    ClipAction clip = NoClip;
    Word switchState = 0; // 0 leaves SwitchState as it is
    friend constexpr bool operator==(const AfterRedraw&, const AfterRedraw&) = default;
};

inline constexpr AfterRedraw Nothing{};
constexpr AfterRedraw thenSwitchState(int position) {
    return {NoClip, Word(position)};
}

// How a lesson's redraw brings the player in line with SwitchState: the clip
// for InPlus, the clip for every other position, and what it does to the
// clip's position.  A wanted clip that is already loaded (exact, case-
// sensitive comparison of the full path) is never reloaded nor stopped.
struct ClipRule {
    const char* inPlus = PlusToMinusClip;    // the next throw goes to minus
    const char* otherwise = MinusToPlusClip; // InMinus and ThrowingToPlus
    // true: ClipPosition := 0 on every redraw, also while the clip plays;
    // false: a loaded clip keeps its position and goes on playing.
    bool alwaysRewind = false;
};

// A place of the player in twips, set in the order left, top, height, width
// by a lesson whose redraw moves the player when it loads another clip.
struct PlayerPlace {
    double left, top, height, width;
};

} // namespace lessons
