#include "shell/core/Countdown.h"

#include "platform/core/SoundDevice.h"
#include "shell/core/DataFiles.h"
#include "shell/core/DataText.h"
#include "shell/core/Startup.h"
#include "shell/core/TestRun.h"

#include <algorithm>

namespace shell {

void Countdown::LoadTimeLimit() {
    // Only the first line matters; the file is read anew for every question.
    LoadTimeLimitFrom(datatext::readFirstLineOf(AppPath + QLatin1String(files::BankFolder) +
                                                QLatin1String(files::TimeLimitName)));
}

void Countdown::LoadTimeLimitFrom(const std::optional<QByteArray>& file) {
    int minutes = 1;
    if (file) {
        TimeLine = datatext::firstLine(*file);
        if (TimeLine.isEmpty()) {
            // The display keeps its visibility until the next tick.
            TimeMin = 0;
            TimeUnits = 0;
            TimeTens = 6;
            unlimited_ = false;
            return;
        }
        // Below one minute (zero, negative, no number) the countdown would
        // never reach 0:00: one minute, as without the file.
        minutes = std::max<int>(1, datatext::leadingWholeNumber(TimeLine).value_or(1));
    }
    TimeMin = static_cast<qint16>(minutes - 1);
    TimeUnits = 0;
    TimeTens = 6;
    // Only 9 means no limit; a limit of 10 minutes or more counts down to
    // 0:00 like any other.
    unlimited_ = minutes == NoLimitValue;
    visible_ = !unlimited_;
}

void Countdown::ShowLimit() {
    timerOn_ = false;
    text_ = QString::number(TimeMin) + QStringLiteral(":00");
}

void Countdown::Start() {
    timerOn_ = false;
    text_ = QString::number(TimeMin) + QStringLiteral(":60");
    timerOn_ = true;
    TimeTens = 6;
    TimeUnits = 0;
}

void Countdown::Stop() {
    timerOn_ = false;
}

void Countdown::Resume() {
    timerOn_ = true;
}

QString Countdown::digits() const {
    return QString::number(TimeTens) + QString::number(TimeUnits);
}

bool Countdown::Tick() {
    if (!timerOn_)
        return false;
    if (Run.ElapsedSeconds < 32767)
        ++Run.ElapsedSeconds;

    if (unlimited_) {
        visible_ = false;
        return false;
    }
    visible_ = true;

    if (TimeMin == 0 && TimeTens == 0 && TimeUnits == 0) {
        text_ = QStringLiteral("0:") + digits();
        systembeep::beep();
        timerOn_ = false;
        return true;
    }

    if (TimeTens == 0 && TimeUnits == 0) {
        --TimeMin;
        TimeTens = 6;
    }
    if (--TimeUnits < 0) {
        TimeUnits = 9;
        --TimeTens;
    }
    text_ = QString::number(TimeMin) + QLatin1Char(':') + digits();
    if (TimeMin == 0 && TimeTens == 0 && TimeUnits == 4)
        SoundTick();
    return false;
}

} // namespace shell
