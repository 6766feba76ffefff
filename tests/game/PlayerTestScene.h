#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"

class CollectWaterManager;
class GameManager;
class PlayerCollision;
class PlayerController;
class PlayerStateManager;
class Umbrella;

// A level scene with the managers the figure talks to and the figure built from its prefab;
// control has started. Frames go through the real frame loop.
class PlayerTestScene : public ::testing::Test {
protected:
    void SetUp() override { Build(2); }
    void TearDown() override;
    void Build(int level);
    void Step(float dt = 1.0f / 60.0f);
    // A trigger box of `tag` at x, 1 unit wide, under `parent` when given.
    engine::GameObject* Area(const std::string& name, const std::string& tag, float x,
                             engine::GameObject* parent = nullptr);
    // Counts the triggers of a bus name, with the bool payloads when there are any.
    void Count(const std::string& name);
    void CountBool(const std::string& name);
    // More of the level's managers, made before the figure so that it finds them when it is created.
    virtual void AddManagers(engine::GameObject* /*managers*/) {}

    engine::GameObject* figure = nullptr;
    PlayerController* player = nullptr;
    PlayerCollision* collision = nullptr;
    PlayerStateManager* states = nullptr;
    CollectWaterManager* meter = nullptr;
    GameManager* game = nullptr;
    Umbrella* umbrella = nullptr;
    int counted = 0;
    std::vector<bool> payloads;

private:
    std::filesystem::path dir_;
};
