/*
 * Turns the passing of time into ticks by keeping how much of its period each timer has used up.
 * advanceTo() steps from one due time to the next and raises the tick there; click() does the same
 * before its own event. Every handler runs through raise(), which then settles which counts
 * restart.
 */
#include "dispatcher.h"

#include <algorithm>
#include <exception>

namespace runtime {
namespace {

// A tick that comes later than this has been through a stall.
constexpr std::chrono::milliseconds toleratedDelay{50};

} // namespace

Time Dispatcher::Count::remaining() const {
    const std::chrono::milliseconds period(std::max<std::int32_t>(timer->Interval, 1));
    return std::max(period - elapsed, Time::zero());
}

Dispatcher::Dispatcher(Form& form) {
    for (Timer* timer : form.all<Timer>()) {
        counts_.push_back({.timer = timer});
    }
    raise(form.Load);
}

void Dispatcher::advanceTo(Time now) {
    // Ends even for a 1 ms timer, because firstDueBy() passes over a timer that has already ticked
    // in this call.
    while (Count* due = firstDueBy(now)) {
        countUpTo(now_ + due->remaining());
        // Reset before the handler runs, so an Interval written there applies to the new period.
        due->elapsed = Time::zero();
        due->tickDelay = now - now_;
        raise(due->timer->Timer);
    }
    countUpTo(now);

    // After a stall, keeping to the old schedule would bring the next tick too soon to react to.
    // A timer so fast that it is already due again drops what it missed as well.
    for (Count& count : counts_) {
        // With a period of 600, a tick handled at 630 is 30 ms late and keeps those 30 ms in its
        // count; one handled at 700 starts again from zero.
        if (count.tickDelay &&
            (*count.tickDelay > toleratedDelay || count.remaining() == Time::zero())) {
            count.elapsed = Time::zero();
        }
        count.tickDelay.reset();
    }
}

void Dispatcher::click(const CommandButton& button, Time now) {
    advanceTo(now);
    if (button.isUsable()) {
        raise(button.Click);
    }
}

std::optional<Time> Dispatcher::nextDue() const {
    std::optional<Time> first;
    for (const Count& count : counts_) {
        if (count.timer->Enabled && !failure_) {
            first = std::min(first.value_or(Time::max()), now_ + count.remaining());
        }
    }
    return first;
}

Dispatcher::Count* Dispatcher::firstDueBy(Time limit) {
    Count* first = nullptr;
    for (Count& count : counts_) {
        const bool due = count.timer->Enabled && now_ + count.remaining() <= limit;
        // The strict comparison lets the earlier timer win a tie.
        if (due && !count.tickDelay && (!first || count.remaining() < first->remaining())) {
            first = &count;
        }
    }
    return first;
}

void Dispatcher::countUpTo(Time time) {
    for (Count& count : counts_) {
        if (count.timer->Enabled) {
            count.elapsed += time - now_;
        }
    }
    now_ = time;
}

void Dispatcher::raise(const Handler& handler) {
    if (failure_ || !handler) {
        return;
    }
    // Clears old marks, so that only this handler's own writes are judged afterwards.
    for (const Count& count : counts_) {
        count.timer->Enabled.forgetWrite();
        count.timer->Interval.forgetWrite();
    }
    try {
        handler();
    } catch (const std::exception& error) {
        failure_ = error.what();
    }
    restartFreshTimers();
}

void Dispatcher::restartFreshTimers() {
    const auto wasEnabled = [](const Count& count) {
        return count.timer->Enabled && count.timer->Enabled.wasWritten();
    };
    // One timer with both writes is enough. newGame() only enables Timerplusspeed, yet it restarts
    // with the other two; continueGame() writes no Interval, so the counts resume.
    const bool freshStart = std::ranges::any_of(counts_, [&](const Count& count) {
        return wasEnabled(count) && count.timer->Interval.wasWritten();
    });
    for (Count& count : counts_) {
        if (freshStart && wasEnabled(count)) {
            count.elapsed = Time::zero();
        }
    }
}

} // namespace runtime
