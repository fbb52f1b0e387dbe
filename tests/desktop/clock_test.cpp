#include "open_window.h"

#include <QSignalSpy>

#include <thread>

// The window on the real clock. A busy machine can make anything late but nothing early, so these
// tests bound ticks only from below, and judge lateness by what the window has scheduled.
namespace desktop {
namespace {

using namespace std::chrono_literals;

struct Clock : OpenWindow {
    const QTimer& alarm = *window.findChild<QTimer*>();

    // In milliseconds.
    static double now() {
        const auto time = std::chrono::steady_clock::now().time_since_epoch();
        return std::chrono::duration<double, std::milli>(time).count();
    }

    static bool eventually(const std::function<bool()>& condition) {
        return QTest::qWaitFor(condition, 60'000);
    }
};

TEST_F(Clock, TheAlarmIsSetForJustWhatIsLeftOfThePeriod) {
    constexpr int hour = 3'600'000; // No load is heavy enough to let this run out.
    form.Timergame.Interval = hour;
    form.Command3.Click = [&] { form.Timergame.Enabled = true; };
    std::this_thread::sleep_for(100ms);

    const double beforeStart = now();
    viewOf(form.Command3).click();
    const double afterStart = now();
    std::this_thread::sleep_for(500ms);
    const double beforePress = now();
    showChanges();
    const double afterPress = now();

    EXPECT_TRUE(alarm.isActive());
    EXPECT_EQ(alarm.timerType(), Qt::PreciseTimer);
    EXPECT_GE(alarm.interval(), hour - (afterPress - beforeStart));
    EXPECT_LE(alarm.interval(), hour - (beforePress - afterStart) + 1);
}

TEST_F(Clock, TheWorldStepsOnByItselfAndDoesNotHurryAfterAStall) {
    std::map<const runtime::Timer*, std::vector<double>> ticks;
    for (runtime::Timer* timer : form.all<runtime::Timer>()) {
        timer->Timer = [&ticks, timer, handler = timer->Timer] {
            ticks[timer].push_back(now());
            handler();
        };
    }
    const std::vector<double>& steps = ticks[&form.Timergame];
    const QSignalSpy wakeUps(&alarm, &QTimer::timeout);

    const double start = now();
    key(Qt::Key_Q, Qt::AltModifier);
    ASSERT_TRUE(eventually([&] { return steps.size() >= 2; }));
    EXPECT_GE(steps[0] - start, 600);
    EXPECT_GE(steps[1] - start, 1198);
    EXPECT_LE(alarm.interval(), 600);
    EXPECT_LE(wakeUps.size(),
              steps.size() + ticks[&form.Timer1].size() + ticks[&form.Timerplusspeed].size())
        << "a wake-up brought no tick";

    const std::size_t stepsBefore = steps.size();
    std::this_thread::sleep_for(900ms);
    const double stallEnd = now();
    ASSERT_TRUE(eventually([&] { return steps.size() >= stepsBefore + 2; }));
    EXPECT_GE(steps[stepsBefore + 1] - stallEnd, 550); // A whole period, less the speed-up so far.
}

TEST_F(Clock, NoAlarmIsSetWhileTheGameIsIdlePausedOrOver) {
    EXPECT_FALSE(alarm.isActive());
    key(Qt::Key_Q, Qt::AltModifier);
    key(Qt::Key_W, Qt::AltModifier);
    EXPECT_FALSE(alarm.isActive());

    form.Labellife.Caption = "0";
    key(Qt::Key_E, Qt::AltModifier);
    ASSERT_TRUE(eventually([&] { return !form.Timer1.Enabled; }));
    EXPECT_FALSE(alarm.isActive());
}

} // namespace
} // namespace desktop
