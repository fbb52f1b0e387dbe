/*
 * Plays tens of thousands of random clicks and waits on a simulated clock and checks the game's
 * rules after each handler. Every timer and click handler is wrapped so that checkPhase and
 * checkField run right after it, between events at the same instant too. One seed feeds both the
 * game and the random player, so a failing run can be repeated exactly.
 */
#include "player.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <set>

namespace game {
namespace {

void checkPhase(const Player& game) {
    const bool running = game.Timergame.Enabled;
    // These flags change together: the timers, steering and pause are on just while the game runs,
    // and Command2, entered negated, is off then.
    for (const bool flag :
         {bool{game.Timer1.Enabled}, bool{game.Timerplusspeed.Enabled}, game.Commandup.Enabled,
          game.Commanddown.Enabled, game.Commandstop.Enabled, !game.Command2.Enabled}) {
        EXPECT_EQ(flag, running);
    }
    EXPECT_FALSE(running && game.Commandcontinue.Enabled);
    EXPECT_TRUE(game.Command1.Enabled || game.Command5.isUsable()) << "no way to a new game";
    if (running || game.Commandcontinue.Enabled) {
        EXPECT_TRUE(game.Imagekestro.Visible);
    } else if (game.Imagekestro.Visible) { // Over.
        EXPECT_FALSE(game.Command3.Enabled || game.Command4.Enabled);
        EXPECT_EQ(game.Labellife.Caption, "0");
        EXPECT_EQ(game.Imagekestro.Top, 120);
    }
}

// Returns the column of a sprite, which has to stand in one of the field's cells.
int checkedColumn(const Image& sprite) {
    // Columns count from the right, where sprites enter: Left 6360 is column 0 and 1080 is column
    // 11, the hero's. Lanes run from Top 120, lane 0, to 3480, lane 7. A fraction means a sprite
    // between cells.
    const float column = (6360 - sprite.Left) / 480;
    const float lane = (sprite.Top - 120) / 480;
    EXPECT_TRUE(column == std::floor(column) && column >= 0 && column <= 11) << sprite.Left;
    EXPECT_TRUE(lane == std::floor(lane) && lane >= 0 && lane <= 7) << sprite.Top;
    return static_cast<int>(column);
}

void checkField(const Player& game) {
    EXPECT_EQ(checkedColumn(game.Imagekestro), 11);

    // Robots and rings stand in alternate columns and move together, so their parities differ at
    // all times.
    const int robotParity = checkedColumn(game.Image1) % 2;
    std::set<int> columns;
    for (const Image* robot : game.robots) {
        EXPECT_EQ(checkedColumn(*robot) % 2, robotParity);
        columns.insert(checkedColumn(*robot));
    }
    for (const Image* ring : game.rings) {
        EXPECT_NE(checkedColumn(*ring) % 2, robotParity);
        // A collected ring stays hidden only until it leaves the hero's column.
        EXPECT_TRUE(ring->Visible || checkedColumn(*ring) == 11);
        columns.insert(checkedColumn(*ring));
    }
    EXPECT_EQ(game.Imagering1.Left, game.Imagering3.Left);
    // Six robots and five ring columns, as the first and third rings share one. Fewer would mean
    // that two groups had run together.
    EXPECT_EQ(columns.size(), 11U);
}

TEST(RandomPlay, KeepsTheInvariantsAfterEveryEvent) {
    const int seed = GTEST_FLAG_GET(random_seed);
    SCOPED_TRACE("to replay: --gtest_random_seed=" + std::to_string(seed));
    Player player(seed);

    const auto checkAfter = [&player](runtime::Handler& handler) {
        // The capture copies the old handler before the assignment replaces it, so the wrapper
        // does not call itself.
        handler = [&player, handler] {
            handler();
            checkPhase(player);
            checkField(player);
        };
    };
    for (Timer* timer : player.all<Timer>()) {
        checkAfter(timer->Timer);
    }
    const std::vector<CommandButton*> buttons = player.all<CommandButton>();
    std::vector<double> weights;
    for (CommandButton* button : buttons) {
        checkAfter(button->Click);
        const bool steers = button == &player.Commandup || button == &player.Commanddown;
        // Frequent steering keeps the hero moving among the sprites, while each other button is
        // still pressed now and then.
        weights.push_back(steers ? 15 : 1);
    }

    std::mt19937 whim(static_cast<unsigned>(seed));
    std::discrete_distribution<std::size_t> anyButton(weights.begin(), weights.end());
    std::uniform_int_distribution anyWhile(0, 700);
    int gamesEnded = 0;
    for (int step = 0; step < 50000 && !HasFailure(); ++step) {
        player.click(*buttons[anyButton(whim)]);
        // Read after the click, so a pause by button does not count as an end; only a game that
        // stops during the wait does.
        const bool wasRunning = player.Timer1.Enabled;
        player.wait(std::chrono::milliseconds(anyWhile(whim)));
        gamesEnded += wasRunning && !player.Timer1.Enabled ? 1 : 0;
    }
    // Guards against a run that passes because hardly any game was played to its end.
    EXPECT_GT(gamesEnded, 200);
    EXPECT_EQ(player.dispatcher.failure(), std::nullopt);
}

} // namespace
} // namespace game
