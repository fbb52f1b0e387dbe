#include "game.h"

#include "numbers.h"

#include <cmath>
#include <utility>

namespace game {

using runtime::checked, runtime::checkedSum, runtime::decimalText, runtime::leadingNumber;

namespace {

// The game's pace is the interval of the world tick, in milliseconds: the shorter, the faster.
constexpr int startInterval = 600;
constexpr int fastestInterval = 100;
constexpr int clampedInterval = 105;
constexpr int speedUp = 2;
constexpr int slowDownOnMove = 10;
constexpr int slowDownOnCheck = 25;

constexpr double ringValue = 50;

void addToInterval(Timer& timer, int milliseconds) {
    timer.Interval = checkedSum(timer.Interval, milliseconds);
}

void addToCounter(Label& counter, double amount) {
    counter.Caption = decimalText(checked(leadingNumber(counter.Caption) + amount));
}

// Moves a robot or ring one column on. Returns whether it passed the hero and entered again.
bool scroll(Image& sprite) {
    sprite.Left = checked(sprite.Left - laneStep);
    if (sprite.Left != exitColumn) {
        return false;
    }
    sprite.Left = entryColumn;
    return true;
}

} // namespace

Game::Game(runtime::WallClock clock) : random_(std::move(clock)) {
    // clang-format off
    Load                  = [this] { seedLanes(); };
    Command1.Click        = [this] { newGame(); };
    Commandup.Click       = [this] { moveUp(); };
    Commanddown.Click     = [this] { moveDown(); };
    Timergame.Timer       = [this] { worldTick(); };
    Timer1.Timer          = [this] { checkTick(); };
    Timerplusspeed.Timer  = [this] { speedUpTick(); };
    Command3.Click        = [this] { accelerationBonus(); };
    Command4.Click        = [this] { slowDownBonus(); };
    Commandstop.Click     = [this] { pauseGame(); };
    Commandcontinue.Click = [this] { continueGame(); };
    Command2.Click        = [this] { openBriefing(); };
    Command5.Click        = [this] { closeBriefing(); };
    // clang-format on
}

void Game::seedLanes() {
    random_.seedFromClock();
}

// Robots and rings fly on from wherever the last game left them.
void Game::newGame() {
    Imagelogo.Visible = false;
    Imagekestro.Visible = true;
    Timer1.Enabled = true;
    Timer1.Interval = startInterval;
    Timergame.Enabled = true;
    Timergame.Interval = startInterval;
    Timerplusspeed.Enabled = true;
    Commandup.Enabled = true;
    Commanddown.Enabled = true;
    Labelscore.Caption = "0";
    Labellife.Caption = "3";
    Commandcontinue.Enabled = false;
    Commandstop.Enabled = true;
    Imagekestro.Top = topLane;
    Command3.Enabled = true;
    Command4.Enabled = true;
    Command2.Enabled = false;
}

// Steering wraps around: from an edge lane the hero steps in from beyond the opposite edge.
void Game::moveUp() {
    if (Imagekestro.Top == topLane) {
        Imagekestro.Top = bottomLane + laneStep;
    }
    Imagekestro.Top = checked(Imagekestro.Top - laneStep);
    contactPass(Contact::OnMove);
}

void Game::moveDown() {
    if (Imagekestro.Top == bottomLane) {
        Imagekestro.Top = topLane - laneStep;
    }
    Imagekestro.Top = checked(Imagekestro.Top + laneStep);
    contactPass(Contact::OnMove);
}

// Contacts come before the scrolling, so the player has one whole period to dodge a robot that
// has just arrived, unless a check tick finds it first.
void Game::worldTick() {
    contactPass(Contact::OnMove);
    for (Image* robot : robots) {
        if (scroll(*robot)) {
            placeOnRandomLane(*robot);
        }
    }
    for (Image* ring : rings) {
        if (scroll(*ring)) {
            ring->Visible = true;
            placeOnRandomLane(*ring);
        }
    }
}

// The only place where a game ends: until this tick comes, play goes on with no lives left.
void Game::checkTick() {
    if (Timergame.Interval <= fastestInterval) {
        Timergame.Interval = clampedInterval;
    }
    Labeltimer.Caption = decimalText(Timergame.Interval);
    if (leadingNumber(Labellife.Caption) > 0) {
        contactPass(Contact::OnCheck);
    } else {
        // No contacts here: the hero is put back in the top lane, which the player never flew to.
        gameOver();
    }
}

void Game::speedUpTick() {
    addToInterval(Timergame, -speedUp);
}

void Game::accelerationBonus() {
    Timergame.Interval = fastestInterval;
    addToCounter(Labellife, +1);
    Command3.Enabled = false;
}

void Game::slowDownBonus() {
    Timergame.Interval = startInterval;
    addToCounter(Labellife, -1);
    Command4.Enabled = false;
}

void Game::pauseGame() {
    setRunning(false);
}

void Game::continueGame() {
    setRunning(true);
}

void Game::openBriefing() {
    Frame1.Visible = true;
    Command1.Enabled = false;
}

void Game::closeBriefing() {
    Frame1.Visible = false;
    Command1.Enabled = true;
}

// Nothing remembers an earlier contact: a robot takes a life, and a ring scores even when hidden,
// at every pass that finds it in the hero's cell.
void Game::contactPass(Contact contact) {
    for (const Image* robot : robots) {
        if (touchesHero(*robot)) {
            if (contact == Contact::OnMove) {
                addToInterval(Timergame, slowDownOnMove);
                addToInterval(Timer1, slowDownOnMove);
            } else {
                addToInterval(Timergame, slowDownOnCheck);
            }
            addToCounter(Labellife, -1);
        }
    }
    for (Image* ring : rings) {
        if (touchesHero(*ring)) {
            addToCounter(Labelscore, ringValue);
            ring->Visible = false;
        }
    }
}

bool Game::touchesHero(const Image& sprite) const {
    const bool sameLane = sprite.Top == Imagekestro.Top;
    const bool sameColumn = sprite.Left == Imagekestro.Left;
    return sameLane && sameColumn;
}

void Game::placeOnRandomLane(Image& sprite) {
    Labelgenerator.Caption = decimalText(std::floor(checked(random_.next() * laneCount)));
    for (int lane = 0; lane < laneCount; ++lane) {
        if (Labelgenerator.Caption == decimalText(lane)) {
            sprite.Top = laneTop(lane);
        }
    }
}

void Game::setRunning(bool running) {
    Timergame.Enabled = running;
    Timerplusspeed.Enabled = running;
    Timer1.Enabled = running;
    Commandup.Enabled = running;
    Commanddown.Enabled = running;
    Commandstop.Enabled = running;
    Commandcontinue.Enabled = !running;
    Command2.Enabled = !running;
}

void Game::gameOver() {
    Imagekestro.Top = topLane;
    Labellife.Caption = "0";
    Timergame.Enabled = false;
    Timerplusspeed.Enabled = false;
    Commandup.Enabled = false;
    Commanddown.Enabled = false;
    Commandstop.Enabled = false;
    Commandcontinue.Enabled = false;
    Command1.Enabled = true;
    Command3.Enabled = false;
    Command4.Enabled = false;
    Command2.Enabled = true;
    Timer1.Enabled = false;
}

} // namespace game
