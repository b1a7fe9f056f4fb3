#pragma once

#include "platform/core/SoundDevice.h"

#include <QObject>
#include <QString>
#include <QThread>
#include <atomic>

class SoundWorker;

// The sound device on Qt Multimedia.  One QSoundEffect plays at a time on a
// thread of its own, so that a synchronous sound can hold the user-interface
// thread (as the old programs did) while the audio keeps flowing.  A
// synchronous call returns when the sound has ended, or after the length of
// the file's sound data when no audio output reports the end.  A missing
// file, and one that is not a sound that plays or whose header does not hold
// together (see WavHeader.h), sounds the system beep instead.
class QtSoundDevice final : public QObject, public SoundDevice {
    Q_OBJECT
public:
    QtSoundDevice();
    ~QtSoundDevice() override;

    void sndPlaySound(const QString& file, unsigned flags) override;

    // Observation, for tests.
    bool isPlaying() const;
    QString lastFile() const;
    bool isLooping() const;
    int started() const;

    // The length of the sound of a WAV file (a real path) in seconds, from
    // its header; negative when the file is not one that plays.
    static double wavSeconds(const QString& path);

    // How long the end of the device waits for its sound thread.
    static constexpr int ShutdownWaitMs = 5000;

private:
    QThread* thread_;
    SoundWorker* worker_;
};
