#pragma once

#include <QtGlobal>
#include <functional>
#include <span>

class QTimer;

namespace lessons {

// One row of a timed sequence (a slow-motion throw, a throw sequencer, a
// demo chain): the stage that the tick shows, named by the lesson's own two
// numbers (mode and step, or chain and stage; chain NoStage: the tick shows
// nothing), the interval until the next tick, and whether the sequence ends
// with this tick.
struct SequenceTick {
    int chain;
    int step;
    int intervalMs; // KeepInterval: the timer keeps its interval
    bool ends = false;
};

inline constexpr int NoStage = 0;
inline constexpr int KeepInterval = -1;

// Runs a table of ticks on one window timer, one row per tick, counted by
// the window's tick counter StepNo (which the sequences of one window
// share).  A tick with StepNo n (1 to the table's length) shows row n's
// stage, gives the timer row n's interval and adds 1 to StepNo; after the
// last row it runs the lesson's end actions.  A tick with any other StepNo
// does nothing.  The lesson's start operation calls start() among its own
// steps, in its own order.
// The ticks keep to their schedule (the start, then the intervals of the
// rows before): the timer is made precise, and a tick that the timer
// delivers a little late does not delay the ticks after it.  A stage that
// reaches the screen far behind its time (the thread was held up) starts a
// fresh schedule instead, so it still stays for its whole interval.
class Sequencer {
public:
    // Milliseconds on a steady clock.
    using Clock = std::function<qint64()>;

    struct Actions {
        std::function<void(int chain, int step)> runStage;
        // After the row that ends the sequence: the lesson's end actions
        // (switch the timer off, the new switch position, unlock, ...).
        std::function<void()> end;
    };

    Sequencer(QTimer& timer, qint16& stepNo, std::span<const SequenceTick> ticks, Actions actions);

    // StepNo := 1; the timer's interval := firstIntervalMs, and the timer
    // enabled (a running timer starts its wait afresh).
    void start(int firstIntervalMs = 1000);

    // The timer's tick handler; tests call it directly.
    void tick();

    QTimer& timer() const { return timer_; }

    // The clock the schedule is kept on (a steady clock of its own unless
    // given one), and when the next tick is due on it.
    void setClock(Clock clock) { now_ = std::move(clock); }
    qint64 nextDueMs() const { return dueMs_; }

private:
    // Gives the timer a new interval, the wait starting when this tick was
    // due.
    void rearm(int intervalMs, qint64 lateMs);
    // A fresh schedule: the next tick one interval after atMs.
    void restartFrom(qint64 atMs);
    // How far behind its time a stage may come and still keep the schedule.
    qint64 lateLimitMs() const;

    QTimer& timer_;
    qint16& stepNo_;
    std::span<const SequenceTick> ticks_;
    Actions actions_;
    Clock now_;
    qint64 dueMs_ = 0;   // when the next tick is due, on now_
    int intervalMs_ = 0; // the interval the sequence runs at
};

} // namespace lessons
