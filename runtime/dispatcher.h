#pragma once

#include "form.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace runtime {

// Time on a monotonic clock, counted from the form's Load event.
using Time = std::chrono::nanoseconds;

// Raises a form's events, one at a time, and keeps its timers' counts. It reads no clock: whoever
// drives it says what time it is, and asks when to call again.
//
// The timers' rules:
//  - Writing Interval keeps the count; a count already past it gives one tick at once.
//  - Disabling a timer freezes its count, and enabling resumes it.
//  - A handler that both enables a timer and writes its Interval makes a fresh start: every timer
//    that this handler enables counts from zero, so that they run in step.
//  - Ticks come in the order in which they fell due, equal times in description order. A period
//    counts from the due time, so a tick up to 50 ms late causes no drift.
//  - A tick later than that has been through a stall. It is the timer's only one for that stall,
//    and the next period counts from its delivery.
//  - An Interval of 0 or less runs as 1 ms.
class Dispatcher {
public:
    // Raises Load.
    explicit Dispatcher(Form& form);

    // Delivers the ticks that have fallen due by `now`.
    void advanceTo(Time now);

    // Delivers those ticks first, then the button's Click if the button is still usable.
    void click(const CommandButton& button, Time now);

    // When the next tick falls due; nothing while no timer runs.
    std::optional<Time> nextDue() const;

    // The fatal error that stopped a handler. No event is raised after it.
    const std::optional<std::string>& failure() const { return failure_; }

private:
    struct Count {
        Timer* timer = nullptr;
        Time elapsed{};
        std::optional<Time> tickDelay{}; // Set once it has ticked in the current call of advanceTo.

        Time remaining() const;
    };

    Count* firstDueBy(Time limit);
    void countUpTo(Time time);
    void raise(const Handler& handler);
    void restartFreshTimers();

    std::vector<Count> counts_;
    Time now_{};
    std::optional<std::string> failure_;
};

} // namespace runtime
