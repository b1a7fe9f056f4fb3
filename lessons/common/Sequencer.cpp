#include "lessons/common/Sequencer.h"

#include <QTimer>

namespace lessons {

Sequencer::Sequencer(QTimer& timer, qint16& stepNo, std::span<const SequenceTick> ticks,
                     Actions actions)
    : timer_(timer), stepNo_(stepNo), ticks_(ticks), actions_(std::move(actions)) {}

void Sequencer::start(int firstIntervalMs) {
    stepNo_ = 1;
    timer_.setInterval(firstIntervalMs);
    timer_.start();
}

void Sequencer::tick() {
    if (stepNo_ < 1 || stepNo_ > qint16(ticks_.size()))
        return;
    const SequenceTick& row = ticks_[std::size_t(stepNo_ - 1)];
    if (row.chain != NoStage && actions_.runStage)
        actions_.runStage(row.chain, row.step);
    if (row.intervalMs != KeepInterval)
        timer_.setInterval(row.intervalMs);
    ++stepNo_;
    if (row.ends && actions_.end)
        actions_.end();
}

} // namespace lessons
