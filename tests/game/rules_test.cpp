/*
 * Checks the rules of play on a simulated clock, down to the millisecond. Tests either let time
 * pass with wait, so that due timers tick in order, or call a handler directly to get one event
 * with no time passing. Three timers interact: Timergame moves the sprites, Timer1 checks for hits
 * and for the end of the game, and Timerplusspeed shortens the world's interval. The clock behind
 * the random lanes is fixed at 0 unless a test chooses another, so lanes repeat from run to run.
 */
#include "player.h"

#include <gtest/gtest.h>

#include <limits>

namespace game {
namespace {

using namespace std::chrono_literals;

void place(Image& sprite, float left, float top) {
    sprite.Left = left;
    sprite.Top = top;
}

std::vector<float> positions(Player& player) {
    std::vector<float> all;
    for (const Image* image : player.all<Image>()) {
        all.insert(all.end(), {image->Left, image->Top});
    }
    return all;
}

// Being both fixture and player lets a test use the controls by name.
struct Idle : testing::Test, Player {};

struct Running : Idle {
    Running() { click(Command1); }

    // The world-tick interval and the check-tick interval.
    std::pair<int, int> intervals() const { return {Timergame.Interval, Timer1.Interval}; }
};

TEST_F(Idle, ButtonsFollowThePhases) {
    EXPECT_EQ(usable(), "QR+-");
    // Each step starts from the state that the one before left. Clicking an unusable button must
    // change nothing, as in the first step and in the third, where the open panel has disabled new
    // game.
    const std::pair<const CommandButton&, const char*> steps[]{
        {Commandcontinue, "QR+-"}, {Command2, "R+-K"},   {Command1, "R+-K"},
        {Command5, "QR+-"},        {Command1, "AZQW+-"}, {Command3, "AZQW-"},
        {Commandstop, "QRE-"},     {Command1, "AZQW+-"}, {Commandstop, "QRE+-"},
        {Command4, "QRE+"},        {Command2, "RE+K"},   {Commandcontinue, "AZW+K"}};
    for (const auto& [button, expected] : steps) {
        click(button);
        EXPECT_EQ(usable(), expected) << "after " << button.Caption;
    }
    wait(10s); // The game ends under the open panel.
    EXPECT_EQ(usable(), "QRK");
    click(Command1);
    EXPECT_EQ(usable(), "AZQW+-K");
}

TEST_F(Idle, BonusesWorkOnceEvenBeforeTheFirstGame) {
    click(Command4);
    click(Command4);
    // The second click finds the button disabled, so just one life is taken from 0. Acceleration
    // then gives one back.
    EXPECT_EQ(Labellife.Caption, "-1");
    click(Command3);
    EXPECT_EQ(Labellife.Caption, "0");
    EXPECT_EQ(Timergame.Interval, 100);
    // Neither bonus may start a timer.
    EXPECT_EQ(dispatcher.nextDue(), std::nullopt);
    EXPECT_FALSE(Imagekestro.Visible);
}

TEST_F(Running, AFirstGameLeftAloneKeepsExactTime) {
    std::vector<int> worldTicks;
    std::vector<std::pair<int, std::string>> lives{{0, "3"}};
    for (int ms = 1; ms <= 6000; ++ms) {
        const float before = Image1.Left;
        wait(1ms);
        if (Image1.Left != before) {
            worldTicks.push_back(ms);
        }
        if (Labellife.Caption != lives.back().second) {
            lives.emplace_back(ms, Labellife.Caption);
        }
    }
    // Later ticks are dropped; had there been too few, the padding would fail the comparison.
    worldTicks.resize(7);
    lives.resize(3);
    // The speed-up takes 2 off every 600 ms, and a changed interval counts from the last tick: 600
    // + 598 = 1198, then 1198 + 596 = 1794. At 3000 the check tick meets a robot and adds 25, so
    // 592 - 2 + 25 = 615 and the next step comes at 2980 + 615 = 3595.
    EXPECT_EQ(worldTicks, (std::vector{600, 1198, 1794, 2388, 2980, 3595, 4216}));
    EXPECT_EQ(lives, (decltype(lives){{0, "3"}, {3000, "2"}, {3595, "1"}}));
}

TEST_F(Running, AShortStallLeavesTimeToDodge) {
    wait(2500ms);
    const float robotLeft = Image1.Left;
    now = 3590ms; // Just short of the second step that the stall would have swallowed.
    // The step due at 2980 happens now, late, and the next period counts from here, so there is
    // still just one step by 4189.
    dispatcher.advanceTo(now);

    wait(599ms);
    EXPECT_EQ(Image1.Left, robotLeft - 480);
    EXPECT_EQ(Labellife.Caption, "2");
}

TEST_F(Running, NewGameStartsOverButLeavesTheSprites) {
    wait(3850ms); // Past a robot, and in the middle of every timer's period.
    click(Command3);
    click(Commanddown);
    Imagering2.Visible = false;
    Labelscore.Caption = "150";
    const float robotLeft = Image1.Left;

    click(Command1);
    EXPECT_EQ(Labelscore.Caption, "0");
    EXPECT_EQ(Labellife.Caption, "3");
    EXPECT_EQ(Imagekestro.Top, 120);
    EXPECT_EQ(intervals(), std::pair(600, 600));
    EXPECT_FALSE(Imagering2.Visible);

    // A check tick writes the pace here, so an empty caption shows that none has come. At 600 ms
    // it reads 600, as the check runs before the speed-up of the same instant.
    Labeltimer.Caption = "";
    wait(599ms);
    EXPECT_EQ(Image1.Left, robotLeft);
    EXPECT_EQ(Labeltimer.Caption, "");
    wait(1ms);
    EXPECT_EQ(Image1.Left, robotLeft - 480);
    EXPECT_EQ(Labeltimer.Caption, "600");
}

TEST_F(Running, SteeringWrapsAround) {
    // The hero starts at Top 120. Up from there leads to the bottom lane at 3480, and down from
    // 3480 leads back to 120.
    const std::pair<const CommandButton&, float> moves[]{{Commandup, 3480},   {Commandup, 3000},
                                                         {Commanddown, 3480}, {Commanddown, 120},
                                                         {Commanddown, 600},  {Commandup, 120}};
    for (const auto& [button, top] : moves) {
        click(button);
        EXPECT_EQ(Imagekestro.Top, top);
    }
}

TEST_F(Running, EveryPassThatFindsARobotTakesALife) {
    place(Image6, 1080, 600);
    place(Image5, 1560, 600); // Not yet in the hero's column.
    const auto expectAfter = [&](const runtime::Handler& event, const char* lives, int world,
                                 int check) {
        event();
        EXPECT_EQ(Labellife.Caption, lives);
        EXPECT_EQ(intervals(), std::pair(world, check)) << "at lives " << lives;
    };
    // A hit during a move or a world tick adds 10 to both intervals; one during a check tick adds
    // 25 to the world's alone. The world's thus goes 600, 610, 635, 645, 655.
    expectAfter(Commanddown.Click, "2", 610, 610);
    expectAfter(Timer1.Timer, "1", 635, 610);
    // The check tick writes the pace before its own hit adds 25.
    EXPECT_EQ(Labeltimer.Caption, "610");
    // This moves the hero past the robot into an empty lane; the next move brings it back.
    expectAfter(Commanddown.Click, "1", 635, 610);
    expectAfter(Commandup.Click, "0", 645, 620);
    expectAfter(Timergame.Timer, "-1", 655, 630); // Image5 arrives, and is not met yet.
    // Running out of lives does not stop the game by itself; that waits for a check tick.
    EXPECT_TRUE(Timergame.Enabled);
}

TEST_F(Running, RingsScoreAtEveryPassAndComeBackVisible) {
    place(Imagering1, 1080, 600);
    place(Imagering3, 1080, 600);
    click(Commanddown);
    // Both rings lie in the hero's cell and give 50 each.
    EXPECT_EQ(Labelscore.Caption, "100");
    EXPECT_FALSE(Imagering1.Visible || Imagering3.Visible);

    Timer1.Timer();
    // A collected ring is hidden but still in its cell, so each further pass scores again. The
    // world tick scores before it moves the rings away.
    EXPECT_EQ(Labelscore.Caption, "200");
    Timergame.Timer();
    EXPECT_EQ(Labelscore.Caption, "300");
    EXPECT_TRUE(Imagering1.Visible && Imagering3.Visible);
    EXPECT_EQ(Labellife.Caption, "3");
}

TEST_F(Running, SpritesArriveInTurnAndDrawOneLaneEachOnLeaving) {
    // Seeded from the same clock value as the game's generator, so it yields the same numbers,
    // provided it draws in the same order as the game.
    runtime::Random twin([] { return std::chrono::system_clock::from_time_t(0); });
    twin.seedFromClock();

    using Arrival = std::vector<std::pair<const Image*, int>>; // Who, and in which lane.
    const Arrival arrivals[]{{{&Image5, 7}}, {{&Imagering1, 6}, {&Imagering3, 3}},
                             {{&Image6, 4}}, {{&Imagering2, 1}},
                             {{&Image3, 0}}, {{&Imagering4, 4}},
                             {{&Image2, 3}}, {{&Imagering5, 5}},
                             {{&Image1, 1}}, {{&Imagering6, 2}},
                             {{&Image4, 5}}};
    Timergame.Timer();
    for (const Arrival& arrival : arrivals) {
        for (const auto& [sprite, lane] : arrival) {
            EXPECT_EQ(std::pair(sprite->Left, sprite->Top), std::pair(1080.F, laneTop(lane)));
        }
        Timergame.Timer();
        int drawn = 0;
        for (const auto& [sprite, lane] : arrival) {
            // Draws one of the lanes 0 to 7. Where two rings leave together each takes its own
            // draw, and the label shows the later one.
            drawn = static_cast<int>(twin.next() * 8);
            EXPECT_EQ(std::pair(sprite->Left, sprite->Top), std::pair(6360.F, laneTop(drawn)));
        }
        EXPECT_EQ(Labelgenerator.Caption, std::to_string(drawn));
    }
}

TEST(Lanes, DependOnTheClockAtLoad) {
    const auto lanesAfterOnePass = [](int clock) {
        Player player(clock);
        // The eleventh tick brings the last sprite to the hero and the twelfth sends it off, so by
        // then every sprite has drawn a new lane.
        for (int tick = 0; tick < 12; ++tick) {
            player.Timergame.Timer();
        }
        return positions(player);
    };
    EXPECT_EQ(lanesAfterOnePass(1), lanesAfterOnePass(1));
    EXPECT_NE(lanesAfterOnePass(1), lanesAfterOnePass(2));
}

TEST_F(Running, TheCheckTickClampsThePace) {
    // A pace of 100 or less is raised to 105, while 101 and anything slower stay.
    for (const auto& [before, after] : {std::pair{101, 101}, {100, 105}, {-4, 105}, {900, 900}}) {
        Timergame.Interval = before;
        Timer1.Timer();
        EXPECT_EQ(Timergame.Interval, after);
        EXPECT_EQ(Labeltimer.Caption, std::to_string(after));
    }
}

TEST_F(Running, TopSpeedComesAfter150Seconds) {
    Imagekestro.Left = 0; // Out of harm's way.
    wait(150s);
    // 250 speed-ups of 2 bring 600 down to 100. The check tick at 150 s runs before the last of
    // them and still sees 102, so the raise to 105 waits for the next one.
    EXPECT_EQ(Timergame.Interval, 100);
    wait(600ms);
    EXPECT_EQ(Labeltimer.Caption, "105");
}

TEST_F(Running, SlowDownBringsBackTheStartingPaceFromAnyOther) {
    for (const int pace : {100, 350, 900}) {
        // Restores the bonus and the three lives, without which the later rounds could not slow
        // down again.
        click(Command1);
        Timergame.Interval = pace;
        click(Command4);
        EXPECT_EQ(intervals(), std::pair(600, 600)) << "from " << pace;
        EXPECT_EQ(Labellife.Caption, "2");
    }
}

TEST_F(Running, TheLastLifeSpentInAPauseEndsTheGameAtTheNextCheckTick) {
    Labellife.Caption = "1";
    Timergame.Interval = 620;
    wait(200ms);
    click(Commandstop);
    click(Command4);
    EXPECT_EQ(Timergame.Interval, 600);
    EXPECT_EQ(Labellife.Caption, "0");

    wait(1min);
    click(Commandcontinue);
    // The check timer had run 200 ms of its 600 before the pause. It keeps them, so 400 ms remain,
    // whatever time the pause took.
    wait(399ms);
    EXPECT_EQ(usable(), "AZQW+");
    wait(1ms);
    EXPECT_EQ(usable(), "QR");
    EXPECT_EQ(dispatcher.nextDue(), std::nullopt);
}

TEST_F(Running, AccelerationCanSaveAGameWithNoLivesLeft) {
    Labellife.Caption = "0";
    click(Command3);
    // The bonus has raised the lives from 0 to 1, so this check lets the game go on.
    Timer1.Timer();
    EXPECT_EQ(usable(), "AZQW-");
}

TEST_F(Running, TheTickThatEndsTheGameMeetsNothingInTheTopLane) {
    for (Image* sprite : {&Image1, &Imagering1}) {
        click(Command1);
        click(Commanddown);
        // Lies in the lane to which the end of the game returns the hero; a pass after that move
        // would change lives, score or pace.
        place(*sprite, 1080, 120);
        Labellife.Caption = "-2";
        Labelscore.Caption = "150";

        wait(600ms);
        EXPECT_EQ(usable(), "QR");
        EXPECT_EQ(Imagekestro.Top, 120);
        // Ending resets the lives from -2 to 0.
        EXPECT_EQ(Labellife.Caption, "0");
        EXPECT_EQ(Labelscore.Caption, "150");
        EXPECT_EQ(Timergame.Interval, 600);
        EXPECT_TRUE(sprite->Visible);
        // Clears the hero's lane before the next round puts the hero back there.
        sprite->Left = 6360;
    }
}

TEST_F(Running, PausesChangeNothing) {
    // Same seed as this player, hence the same lanes. The two clocks drift apart by 333 ms a
    // round, but the time played stays equal.
    Player unpaused;
    unpaused.click(unpaused.Command1);
    while (unpaused.Timer1.Enabled) {
        unpaused.wait(70ms);
        wait(70ms);
        // In the last round the game is already over, and these clicks must then do nothing.
        click(Commandstop);
        wait(333ms);
        click(Commandcontinue);

        ASSERT_EQ(positions(*this), positions(unpaused));
        ASSERT_EQ(Labellife.Caption, unpaused.Labellife.Caption);
        ASSERT_EQ(Labelscore.Caption, unpaused.Labelscore.Caption);
        ASSERT_EQ(usable(), unpaused.usable());
    }
}

TEST_F(Running, AnIntervalOverflowStopsTheHandlerBeforeTheWrite) {
    place(Image1, 1080, 600);
    Timer1.Interval = INT32_MAX;
    click(Commanddown);
    EXPECT_EQ(dispatcher.failure(), "integer overflow");
    EXPECT_EQ(Imagekestro.Top, 600);
    // The hit adds 10 to the world's interval first, then fails on the check's, before the life is
    // taken. What was written up to then stays.
    EXPECT_EQ(intervals(), std::pair(610, INT32_MAX));
    EXPECT_EQ(Labellife.Caption, "3");
}

TEST_F(Running, AFloatingPointFaultStopsTheWorldHalfWay) {
    // Arithmetic on a signaling NaN raises an invalid-operation fault, so moving this robot fails.
    Image2.Left = std::numeric_limits<float>::signaling_NaN();
    wait(5s);
    EXPECT_EQ(dispatcher.failure(), "floating-point fault");
    // One step and no more, though 5 s would hold several: the failure stops the timers. Image3,
    // which comes after Image2, has not moved at all.
    EXPECT_EQ(Image1.Left, 5400 - 480);
    EXPECT_EQ(Image3.Left, 3480);
}

} // namespace
} // namespace game
