#pragma once

#include "dispatcher.h"
#include "game.h"

namespace game {

// A game with no display, and a clock that moves only when told to.
struct Player : Game {
    runtime::Dispatcher dispatcher{*this};
    runtime::Time now{};

    explicit Player(int seed = 0)
        : Game([seed] { return std::chrono::system_clock::from_time_t(seed); }) {}

    void click(const CommandButton& button) { dispatcher.click(button, now); }

    // Wakes up for every tick, as the desktop does.
    void wait(runtime::Time time) {
        const runtime::Time end = now + time;
        do {
            now = std::min(dispatcher.nextDue().value_or(end), end);
            dispatcher.advanceTo(now);
        } while (now < end);
    }

    // One letter for each usable button: its access key; + and - for the bonuses; K for "ОК!".
    std::string usable() const {
        const std::pair<char, const CommandButton&> buttons[]{
            {'A', Commandup}, {'Z', Commanddown}, {'Q', Command1},
            {'R', Command2},  {'W', Commandstop}, {'E', Commandcontinue},
            {'+', Command3},  {'-', Command4},    {'K', Command5}};
        std::string letters;
        for (const auto& [letter, button] : buttons) {
            if (button.isUsable()) {
                letters += letter;
            }
        }
        return letters;
    }
};

} // namespace game
