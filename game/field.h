#pragma once

#include "controls.h"

// The play field's grid, in twips. Every place on it is a whole number that a float holds exactly,
// so places are compared for equality, with no tolerance.
namespace game {

inline constexpr runtime::Box playField{1080, 120, 5775, 3855};

// From one lane to the next, and from one column to the next.
inline constexpr float laneStep = 480;
inline constexpr int laneCount = 8;

// Lanes count from the top.
constexpr float laneTop(int lane) {
    return 120 + laneStep * static_cast<float>(lane);
}

// Columns count from the right, the way that robots and rings fly.
constexpr float columnLeft(int column) {
    return 6360 - laneStep * static_cast<float>(column);
}

inline constexpr float topLane = laneTop(0);
inline constexpr float bottomLane = laneTop(laneCount - 1);
inline constexpr float entryColumn = columnLeft(0);
inline constexpr float heroColumn = columnLeft(11);
inline constexpr float exitColumn = columnLeft(12);

} // namespace game
