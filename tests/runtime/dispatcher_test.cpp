/*
 * Checks how a Dispatcher runs timers and clicks, with each time passed in by the test. Changes
 * are made inside click handlers, through at, and ticksBy moves time on and takes the ticks noted
 * since the last call. Times within a test must not go back.
 */
#include "dispatcher.h"
#include "numbers.h"

#include <gtest/gtest.h>

#include <new>

namespace runtime {
namespace {

using namespace std::chrono_literals;

// Two timers, a and b, that note their ticks.
struct Timers : testing::Test {
    // Comes first because a, b and dispatcher are initialised from it.
    Form form;
    Timer& a = form.add(Timer{.Interval = 100, .Timer = [this] { ticks += 'a'; }});
    Timer& b = form.add(Timer{.Interval = 100, .Timer = [this] { ticks += 'b'; }});
    std::string ticks;
    Dispatcher dispatcher{form};

    void at(Time time, const Handler& handler) { dispatcher.click({.Click = handler}, time); }

    void enableBoth() {
        // b goes first, so "ab" for ticks due together shows that the order of enabling does not
        // decide.
        b.Enabled = true;
        a.Enabled = true;
    }

    std::string ticksBy(Time time) {
        dispatcher.advanceTo(time);
        return std::exchange(ticks, "");
    }
};

TEST_F(Timers, WritingTheIntervalKeepsTheCount) {
    at(0ms, [&] { a.Enabled = true; });
    // 60 ms have counted, so 20 of the new 80 remain.
    at(60ms, [&] { a.Interval = 80; });
    EXPECT_EQ(dispatcher.nextDue(), 80ms);

    // The 70 ms counted already exceed 20, so a tick is due at once and the next at 90.
    at(70ms, [&] { a.Interval = 20; });
    EXPECT_EQ(ticksBy(70ms), "a");
    EXPECT_EQ(dispatcher.nextDue(), 90ms);
}

TEST_F(Timers, DisablingFreezesTheCount) {
    at(0ms, [&] { a.Enabled = true; });
    at(30ms, [&] { a.Enabled = false; });
    at(40ms, [&] { a.Interval = 90; });
    EXPECT_EQ(dispatcher.nextDue(), std::nullopt);
    EXPECT_EQ(ticksBy(5s), "");

    // The count stood at 30 ms, so 60 of the new 90 remain.
    at(5s, [&] { a.Enabled = true; });
    EXPECT_EQ(dispatcher.nextDue(), 5060ms);
}

TEST_F(Timers, AFreshStartRestartsJustTheTimersThatItEnables) {
    const auto startA = [&] {
        a.Enabled = true;
        a.Interval = 100;
    };
    at(0ms, [&] { enableBoth(); });
    // a starts over and moves from 100 to 130, while b stays due at 100.
    at(30ms, startA);
    EXPECT_EQ(ticksBy(129ms), "b");
    EXPECT_EQ(ticksBy(130ms), "a");

    // Without this, b would be due at 200 and a at 230.
    at(150ms, [&] {
        startA();
        b.Enabled = true;
    });
    EXPECT_EQ(ticksBy(249ms), "");
    EXPECT_EQ(ticksBy(250ms), "ab");
}

TEST_F(Timers, LateTicksComeInDueOrderAndDoNotDrift) {
    b.Interval = 90;
    at(0ms, [&] { enableBoth(); });
    // Due at 90 and 100. The next ticks count from those times, not from 115.
    EXPECT_EQ(ticksBy(115ms), "ba");
    EXPECT_EQ(dispatcher.nextDue(), 180ms);
    EXPECT_EQ(ticksBy(199ms), "b");
    EXPECT_EQ(dispatcher.nextDue(), 200ms);
}

TEST_F(Timers, NoTickReachesATimerThatWasJustDisabled) {
    // Notes nothing itself, so a tick of b would show.
    a.Timer = [&] { b.Enabled = false; };
    at(0ms, [&] { enableBoth(); });
    EXPECT_EQ(ticksBy(100ms), "");
}

TEST_F(Timers, AStallGivesOneTickEachAndThenAWholePeriod) {
    at(0ms, [&] { enableBoth(); });
    EXPECT_EQ(ticksBy(1h + 99ms), "ab");
    // The old schedule would give 1h + 100ms.
    EXPECT_EQ(dispatcher.nextDue(), 1h + 199ms);
}

TEST_F(Timers, AStallBeginsPastFiftyMillisecondsForEachTimerByItself) {
    b.Interval = 99;
    at(0ms, [&] { enableBoth(); });
    EXPECT_EQ(ticksBy(150ms), "ba"); // b is 51 ms late, and a just 50.
    // a keeps its schedule, while b restarts from 150 and is due at 249.
    EXPECT_EQ(dispatcher.nextDue(), 200ms);
    EXPECT_EQ(ticksBy(200ms), "a");
    EXPECT_EQ(dispatcher.nextDue(), 249ms);
}

TEST_F(Timers, AFastTimerDropsItsBacklogEvenWithoutAStall) {
    a.Interval = 10;
    at(0ms, [&] { a.Enabled = true; });
    // Due at 10, so only 35 ms late, yet the ticks for 20, 30 and 40 are dropped.
    EXPECT_EQ(ticksBy(45ms), "a");
    EXPECT_EQ(dispatcher.nextDue(), 55ms);
}

TEST_F(Timers, AnIntervalOfZeroOrLessRunsAsOneMillisecond) {
    at(0ms, [&] {
        a.Interval = 0;
        b.Interval = -7;
        enableBoth();
    });
    EXPECT_EQ(ticksBy(999us), "");
    EXPECT_EQ(ticksBy(1ms), "ab");
    EXPECT_EQ(a.Interval, 0);
    EXPECT_EQ(b.Interval, -7);
}

TEST_F(Timers, AClickWaitsForTheTicksBeforeIt) {
    CommandButton button{.Click = [&] { ticks += '!'; }};
    at(0ms, [&] { a.Enabled = true; });
    dispatcher.click(button, 110ms);
    EXPECT_EQ(ticks, "a!");

    a.Timer = [&] { button.Enabled = false; };
    // The tick at 200 disables the button before the click arrives.
    dispatcher.click(button, 210ms);
    EXPECT_EQ(ticks, "a!");
}

TEST_F(Timers, NoEventFollowsAFatalError) {
    // 100 plus INT32_MAX overflows. Neither b, due at the same time, nor the click may follow.
    a.Timer = [&] { a.Interval = checkedSum(a.Interval, INT32_MAX); };
    at(0ms, [&] { enableBoth(); });
    at(100ms, [&] { ticks += '!'; });

    EXPECT_EQ(dispatcher.failure(), "integer overflow");
    EXPECT_EQ(ticksBy(1s), "");
    EXPECT_EQ(dispatcher.nextDue(), std::nullopt);
}

TEST_F(Timers, AFailingLibraryCallIsFatalToo) {
    at(0ms, [] { throw std::bad_alloc(); }); // As when a caption finds no memory.
    EXPECT_TRUE(dispatcher.failure());
}

} // namespace
} // namespace runtime
