#include "lessons/common/Sequencer.h"

#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>

namespace lessons {

Sequencer::Sequencer(QTimer& timer, qint16& stepNo, std::span<const SequenceTick> ticks,
                     Actions actions)
    : timer_(timer), stepNo_(stepNo), ticks_(ticks), actions_(std::move(actions)) {
    // The intervals are the lesson's pacing: a coarse timer may fire 5 % of
    // its interval late, a quarter of a second on a 5 s step.
    timer_.setTimerType(Qt::PreciseTimer);
    QElapsedTimer clock;
    clock.start();
    now_ = [clock] { return clock.elapsed(); };
}

void Sequencer::start(int firstIntervalMs) {
    stepNo_ = 1;
    timer_.setInterval(firstIntervalMs);
    timer_.start();
    intervalMs_ = firstIntervalMs;
    dueMs_ = now_() + firstIntervalMs;
}

void Sequencer::rearm(int intervalMs, qint64 lateMs) {
    timer_.setInterval(int(std::max<qint64>(1, intervalMs - lateMs)));
}

void Sequencer::restartFrom(qint64 atMs) {
    dueMs_ = atMs + intervalMs_;
    timer_.setInterval(intervalMs_); // the wait starts afresh
}

// Keeping to the schedule takes the lateness off the stage's own time on
// screen.  Timer jitter and the stages' own work (a redraw, loading a clip)
// cost a few milliseconds to a few tens, well under half of the shortest
// interval of the lessons; absorbed, they keep a sequence to its length and
// its stages in step with its clip.  A stage later than half its interval
// has met a stall (a long synchronous sound, a busy system): absorbing that
// would leave it on screen for a moment or, past a whole interval, replay
// the missed ticks in a burst.  It gets its whole interval instead, from
// when it is shown, and the ticks after it follow from there.
qint64 Sequencer::lateLimitMs() const {
    return intervalMs_ / 2;
}

void Sequencer::tick() {
    if (stepNo_ < 1 || stepNo_ > qint16(ticks_.size()))
        return;
    const SequenceTick& row = ticks_[std::size_t(stepNo_ - 1)];

    // A repeating precise timer keeps its own schedule: a tick it delivers
    // late does not move the next one.  Setting its interval restarts the
    // wait from now, so that is done only when the interval changes (or the
    // last wait was shortened), before the stage runs, and shortened by how
    // late this tick came.  A tick called directly, while the timer is not
    // due or overdue and not yet delivered, starts the next wait afresh.
    const qint64 now = now_();
    const bool delivered = timer_.isActive() && timer_.remainingTime() > 0 && now >= dueMs_;
    const qint64 lateMs = delivered ? now - dueMs_ : 0;
    if (row.intervalMs != KeepInterval)
        intervalMs_ = row.intervalMs;
    if (lateMs > lateLimitMs()) {
        restartFrom(now);
    } else {
        dueMs_ = (delivered ? dueMs_ : now) + intervalMs_;
        if (timer_.interval() != intervalMs_)
            rearm(intervalMs_, lateMs);
    }
    const qint64 stageDueMs = dueMs_ - intervalMs_;
    const int armed = timer_.interval();
    if (row.chain != NoStage && actions_.runStage)
        actions_.runStage(row.chain, row.step);
    if (timer_.interval() != armed) {
        // A stage that armed the timer itself still leaves it at the row's
        // interval.
        if (row.intervalMs != KeepInterval)
            timer_.setInterval(row.intervalMs);
    } else if (const qint64 shown = now_(); shown - stageDueMs > lateLimitMs()) {
        // The stage held the thread: it reaches the screen only now.
        restartFrom(shown);
    }
    ++stepNo_;
    if (row.ends && actions_.end)
        actions_.end();
}

} // namespace lessons
