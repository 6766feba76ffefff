#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/render/PostProcessVolume.h"
#include "engine/scene/GameObject.h"

class CollectWaterManager;
class GameManager;
class InputManager;
class PlayerCollision;
class PlayerController;
class PlayerStateManager;
class Umbrella;

// A level scene built in code: the managers the wetness meter and the input facade talk to and the
// figure from its prefab. The scene is loaded under the name "Level" + level so the level reads as in a game.
class WaterTestScene : public ::testing::Test {
protected:
    void TearDown() override;

    // Builds the scene for `level`; `touch` makes it a touch device. `meterFirst` makes the meter
    // before the figure, the order a level file may well have.
    void Build(int level, bool touch = false, bool meterFirst = false);
    // One frame of the real frame loop.
    void Step(float dt = 1.f / 60.f);
    // Frames covering `seconds` of game time.
    void Run(float seconds, float dt = 1.f / 60.f);
    // Control starts as at the end of the intro.
    void StartControl();
    // Counts triggers of a no-argument event from now on.
    int& Count(const std::string& eventName);

    CollectWaterManager* meter = nullptr;
    GameManager* game = nullptr;
    InputManager* input = nullptr;
    PlayerController* player = nullptr;
    PlayerCollision* collision = nullptr;
    PlayerStateManager* states = nullptr;
    Umbrella* umbrella = nullptr;
    engine::PostProcessVolume* volume = nullptr;
    // "Event_GameOver" triggers; each one marks the run failed as the game manager would.
    int gameOvers = 0;
    engine::GameObject* managers = nullptr;
    engine::GameObject* figure = nullptr;

private:
    std::filesystem::path dir_;
    std::vector<std::pair<std::string, int*>> counters_;
};
