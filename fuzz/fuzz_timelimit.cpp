// The time-limit file on arbitrary bytes, then the countdown run for a while:
// the display must stay a valid minutes:tens:units, and every limit must
// either time out or be "no limit".

#include "shell/core/Countdown.h"
#include "shell/core/TestRun.h"

#include <QByteArray>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace shell;
    Run.ElapsedSeconds = 0;
    Countdown countdown;
    countdown.LoadTimeLimitFrom(
        QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    if (countdown.TimeMin < 0 || countdown.visible() == countdown.unlimited())
        std::abort();

    countdown.Start();
    const int startMinutes = countdown.TimeMin;
    bool timedOut = false;
    // Long enough to time out a one-minute limit.
    for (int t = 0; t < 62 && !timedOut; ++t) {
        const bool submit = countdown.Tick();
        if (countdown.TimeMin < 0 || countdown.TimeTens < 0 || countdown.TimeTens > 6 ||
            countdown.TimeUnits < 0 || countdown.TimeUnits > 9 || countdown.text().isEmpty())
            std::abort();
        if (submit) {
            if (countdown.timerOn() || countdown.unlimited())
                std::abort();
            timedOut = true;
            continue;
        }
        if (!countdown.timerOn())
            std::abort();
    }
    if (timedOut != (!countdown.unlimited() && startMinutes == 0) || Run.ElapsedSeconds <= 0)
        std::abort();
    return 0;
}
