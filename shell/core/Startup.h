#pragma once

#include <QString>
#include <functional>

// Start-up of every lesson program, its two folder paths, the sound flag and
// the six sound effects.  Every data file is named by plain concatenation:
// the program folder followed by a fixed literal such as "\data\wav\pick.wav"
// (see platform/core/DataPath.h for how such a name reaches the file).
namespace shell {

// The program folder, without a trailing separator except at a root.
extern QString AppPath;
// The program folder followed by "\DATA\jpg\skin\".
extern QString SkinPath;
// The sound flag: false at start, set by the lesson window's load handler;
// nothing clears it.
extern bool SoundOn;

// The program's entry procedure: fixes the two folders, then shows the
// lesson window (showMainWindow creates and shows it; its load handler
// switches the sound flag on).
void Main(const QString& programFolder, const std::function<void()>& showMainWindow);

// The program folder as the programs see it: the folder of the running
// program, without a trailing separator except at a root.
QString programFolder();

// The sound effects.  Each plays its file only while SoundOn is set.
void SoundMove();    // "\data\wav\move.wav", returns when it has ended
void SoundClose();   // "\data\wav\close.wav"
void SoundPick();    // "\data\wav\pick.wav"
void SoundLaugh();   // "\data\wav\smeh.wav"
void SoundApplaud(); // "\data\wav\applaud.wav"
void SoundTick();    // "\data\wav\tuk-tuk.wav"

// A sound the test windows play directly, whatever SoundOn holds:
// AppPath + literal, asynchronous.
void PlayDirect(const char* literal);
// The same, repeating until another sound is played.
void PlayDirectLooping(const char* literal);

} // namespace shell
