#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The countdown of the question screen: the per-question time limit from the
// time-limit file "16.jpg", the display minutes:tens:units, and the
// one-second tick that also counts the run's elapsed seconds.  The question
// screen binds its label lblTime to text(), lblTime and Метка1 to visible(),
// and its timer Timer2 to timerOn() and IntervalMs; it stops its timer and
// submits the chosen answer when tick() says so.
namespace shell {

class Countdown {
public:
    static constexpr int IntervalMs = 1000;
    // The file value that means no limit.
    static constexpr int NoLimitValue = 9;

    // The display, minutes:tens:units (16-bit like the rest of the run).
    qint16 TimeMin = 0;
    qint16 TimeTens = 6;
    qint16 TimeUnits = 0;
    // The first line of the time-limit file as last read.
    QString TimeLine;

    // Reads the time-limit file (AppPath + "\data\jpg\16.jpg"): its first
    // line gives the minutes per question, 9 meaning no limit.  A missing
    // file, an empty line, or a value below 1 gives one minute.
    void LoadTimeLimit();
    // The same on the bytes of the file; nothing for a missing file.
    void LoadTimeLimitFrom(const std::optional<QByteArray>& file);

    // The display when the question screen loads: the minutes followed by
    // ":00", the timer off.
    void ShowLimit();
    // The start of a question's countdown: the minutes followed by ":60",
    // the timer on.
    void Start();
    // Timer off (pause, end of the test, closing the window).
    void Stop();
    // Timer on again after a pause, the countdown where it stood.
    void Resume();

    // One second: ElapsedSeconds + 1, then one step down the display; at
    // 0:04 the tick sound; at the time-out "0:00", the system beep and the
    // timer off.  True when the chosen answer must be submitted now.  A tick
    // while the timer is off does nothing.
    bool Tick();

    // What lblTime reads.
    const QString& text() const { return text_; }
    // Whether lblTime and Метка1 are shown.
    bool visible() const { return visible_; }
    // Whether Timer2 runs.
    bool timerOn() const { return timerOn_; }
    // Whether the loaded limit is "no limit".
    bool unlimited() const { return unlimited_; }

private:
    QString digits() const;

    QString text_;
    bool visible_ = true;
    bool timerOn_ = false;
    bool unlimited_ = false;
};

} // namespace shell
