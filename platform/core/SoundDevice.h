#pragma once

#include <QString>

// The sound device the programs were written against: one sound at a time,
// started by file name with the flags of sndPlaySound.
//  - SndAsync: return at once and play in the background; without it the
//    call returns when the sound has ended.
//  - SndLoop: repeat the sound until another sound is played (with SndAsync).
//  - SndNoWait: accepted and ignored; a new sound always stops the one that
//    is still playing.
//  - A file that is missing plays the system's default sound.
// The file is given as a path literal (see DataPath.h).
namespace snd {
enum Flag : unsigned {
    Sync = 0x0000,
    Async = 0x0001,
    Loop = 0x0008,
    NoWait = 0x2000,
};
} // namespace snd

class SoundDevice {
public:
    virtual ~SoundDevice() = default;
    virtual void sndPlaySound(const QString& file, unsigned flags) = 0;
};

namespace sounddevice {

// The device in use.  Until a program or a test installs one, sounds go
// nowhere.
SoundDevice& current();

// Installs a device; nullptr restores the silent one.  The caller keeps
// ownership.
void install(SoundDevice* device);

} // namespace sounddevice

// The system beep (the countdown's time-out).  Programs install the
// toolkit's beep; tests count the calls.
namespace systembeep {
void beep();
void install(void (*beepFunction)());
} // namespace systembeep
