#pragma once

#include <QString>
#include <functional>

// The video player of a lesson window, as the lessons drive it.  Places and
// sizes are twips; they read back exactly as they were last set.
//  - ClipFile reads back exactly the string last assigned; assigning the
//    empty string unloads the clip.
//  - ClipPosition is in seconds; 0 rewinds.
//  - PlayClip plays the loaded clip; StopClip and HaltClip stop it where it
//    is (ClipPosition 0 rewinds).
//  - PlayerMode1032, PlayerFlag1025 and PlayerFlag23 are display settings
//    that the test hand-back sets; they are kept and read back.
//  - PlayerEnlargeEvent is raised by a double-click on the video, with the
//    mouse button, the shift state and the position in twips.
class VideoPlayer {
public:
    virtual ~VideoPlayer() = default;

    virtual QString ClipFile() const = 0;
    virtual void setClipFile(const QString& file) = 0;
    virtual double ClipPosition() const = 0;
    virtual void setClipPosition(double seconds) = 0;
    virtual void PlayClip() = 0;
    virtual void StopClip() = 0;
    virtual void HaltClip() = 0;

    virtual int PlayerMode1032() const = 0;
    virtual void setPlayerMode1032(int mode) = 0;
    virtual bool PlayerFlag1025() const = 0;
    virtual void setPlayerFlag1025(bool on) = 0;
    virtual bool PlayerFlag23() const = 0;
    virtual void setPlayerFlag23(bool on) = 0;

    virtual bool Enabled() const = 0;
    virtual void setEnabled(bool on) = 0;

    virtual double Left() const = 0;
    virtual double Top() const = 0;
    virtual double Width() const = 0;
    virtual double Height() const = 0;
    virtual void setLeft(double tw) = 0;
    virtual void setTop(double tw) = 0;
    virtual void setWidth(double tw) = 0;
    virtual void setHeight(double tw) = 0;

    std::function<void(int button, int shift, double x, double y)> PlayerEnlargeEvent;
};
