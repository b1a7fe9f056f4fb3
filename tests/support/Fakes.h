#pragma once

// Recording stand-ins for the platform pieces, for tests that check what the
// programs ask of them and in which order.

#include "platform/core/PagePane.h"
#include "platform/core/PictureTarget.h"
#include "platform/core/Random.h"
#include "platform/core/SoundDevice.h"
#include "platform/core/VideoPlayer.h"

#include <QString>
#include <QStringList>
#include <deque>
#include <random>
#include <utility>
#include <vector>

struct RecordingSoundDevice : SoundDevice {
    struct Call {
        QString file;
        unsigned flags;
    };
    std::vector<Call> calls;
    void sndPlaySound(const QString& file, unsigned flags) override {
        calls.push_back({file, flags});
    }
    QStringList files() const {
        QStringList out;
        for (const Call& c : calls)
            out << c.file;
        return out;
    }
};

// Installs a device for the life of the object.
template <class Device> struct InstalledSound {
    Device device;
    InstalledSound() { sounddevice::install(&device); }
    ~InstalledSound() { sounddevice::install(nullptr); }
};

// Hands out the numbers it was given, then repeats the last one.
struct ScriptedRandom : RandomSource {
    std::deque<double> values;
    double last = 0.0;
    explicit ScriptedRandom(std::initializer_list<double> v = {}) : values(v) {}
    double nextUnit() override {
        if (!values.empty()) {
            last = values.front();
            values.pop_front();
        }
        return last;
    }
};

// A fixed-seed generator: the same uniform numbers on every run, for code
// that draws until it meets a free value (a script would run dry there).
struct SeededRandom : RandomSource {
    std::mt19937_64 engine;
    explicit SeededRandom(unsigned long long seed = 1) : engine(seed) {}
    double nextUnit() override { return static_cast<double>(engine() >> 11) * 0x1.0p-53; }
};

// Every call is written to `log` as one line ("ClipFile=...", "StopClip",
// "Left=10440", ...), so a test can compare the order of operations.
struct FakeVideoPlayer : VideoPlayer {
    QStringList log;
    QString clip;
    double position = 0;
    bool playing = false;
    int mode1032 = 0;
    bool flag1025 = true, flag23 = true, enabled = true;
    double left = 0, top = 0, width = 0, height = 0;

    QString ClipFile() const override { return clip; }
    void setClipFile(const QString& f) override {
        clip = f;
        playing = false;
        position = 0;
        log << QStringLiteral("ClipFile=") + f;
    }
    double ClipPosition() const override { return position; }
    void setClipPosition(double s) override {
        position = s;
        log << QStringLiteral("ClipPosition=%1").arg(s);
    }
    void PlayClip() override {
        playing = !clip.isEmpty();
        log << QStringLiteral("PlayClip");
    }
    void StopClip() override {
        playing = false;
        log << QStringLiteral("StopClip");
    }
    void HaltClip() override {
        playing = false;
        log << QStringLiteral("HaltClip");
    }
    int PlayerMode1032() const override { return mode1032; }
    void setPlayerMode1032(int m) override {
        mode1032 = m;
        log << QStringLiteral("PlayerMode1032=%1").arg(m);
    }
    bool PlayerFlag1025() const override { return flag1025; }
    void setPlayerFlag1025(bool on) override {
        flag1025 = on;
        log << QStringLiteral("PlayerFlag1025=%1").arg(on);
    }
    bool PlayerFlag23() const override { return flag23; }
    void setPlayerFlag23(bool on) override {
        flag23 = on;
        log << QStringLiteral("PlayerFlag23=%1").arg(on);
    }
    bool Enabled() const override { return enabled; }
    void setEnabled(bool on) override {
        enabled = on;
        log << QStringLiteral("Enabled=%1").arg(on);
    }
    double Left() const override { return left; }
    double Top() const override { return top; }
    double Width() const override { return width; }
    double Height() const override { return height; }
    void setLeft(double v) override {
        left = v;
        log << QStringLiteral("Left=%1").arg(v);
    }
    void setTop(double v) override {
        top = v;
        log << QStringLiteral("Top=%1").arg(v);
    }
    void setWidth(double v) override {
        width = v;
        log << QStringLiteral("Width=%1").arg(v);
    }
    void setHeight(double v) override {
        height = v;
        log << QStringLiteral("Height=%1").arg(v);
    }
};

struct FakePagePane : PagePane {
    QStringList shown;
    void ShowPage(const QString& f) override { shown << f; }
    QString CurrentPage() const override { return shown.isEmpty() ? QString() : shown.last(); }
};

struct FakePicture : PictureTarget {
    QString file;
    QStringList loads;
    void loadPicture(const QString& f) override {
        file = f;
        loads << f;
    }
    QString pictureFile() const override { return file; }
};
