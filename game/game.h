#pragma once

#include "form1.h"
#include "random.h"

namespace game {

// The window with the rules wired to it. A game is idle, running, paused or over, and which of
// these shows only in what is enabled: a disabled button or timer raises no event.
class Game : public Form1 {
public:
    // The clock is read once, in Load, to seed the random lanes.
    explicit Game(runtime::WallClock clock);

private:
    // The handlers.
    void seedLanes();
    void newGame();
    void moveUp();
    void moveDown();
    void worldTick();
    void checkTick();
    void speedUpTick();
    void accelerationBonus();
    void slowDownBonus();
    void pauseGame();
    void continueGame();
    void openBriefing();
    void closeBriefing();

    // Their steps.
    enum class Contact { OnMove, OnCheck };
    void contactPass(Contact contact);
    bool touchesHero(const Image& sprite) const;
    void placeOnRandomLane(Image& sprite);
    void setRunning(bool running);
    void gameOver();

    runtime::Random random_;
};

} // namespace game
