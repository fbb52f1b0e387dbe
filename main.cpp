/*
 * Runs the game on the system clock and returns the desktop's result.
 */
#include "desktop.h"
#include "game.h"

#include <chrono>

int main() {
    game::Game window(std::chrono::system_clock::now);
    return desktop::run("orbilune", window);
}
