#pragma once

// Where a kind is created and stepped in a frame, lowest first; kinds not named here take 0.
// The wetness meter steps after the figure so that it reads this frame's roof test and umbrella
// pose, whatever order the level's objects were made in.
namespace FrameOrder {
constexpr int DataHolder = -200;
constexpr int GameFlow = -100;
constexpr int Player = 0;
constexpr int WaterMeter = 10;
}  // namespace FrameOrder
