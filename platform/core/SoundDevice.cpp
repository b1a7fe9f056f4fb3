#include "SoundDevice.h"

namespace {

class SilentDevice final : public SoundDevice {
public:
    void sndPlaySound(const QString&, unsigned) override {}
};

SoundDevice* installed = nullptr;
void (*beepFunction)() = nullptr;

} // namespace

namespace sounddevice {

SoundDevice& current() {
    static SilentDevice silent;
    return installed ? *installed : silent;
}

void install(SoundDevice* device) {
    installed = device;
}

} // namespace sounddevice

namespace systembeep {

void beep() {
    if (beepFunction)
        beepFunction();
}

void install(void (*f)()) {
    beepFunction = f;
}

} // namespace systembeep
