#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"

class GameManager;
class InputManager;
class PlayerController;
class PlayerStateManager;

// A level scene for the flow tests: an empty scene file loaded as "Level" + level, so the scene
// name reads as in a game, and helpers to add the level's managers and the figure in code.
class FlowTestScene : public ::testing::Test {
protected:
    void TearDown() override;

    // Loads the empty scene file named `sceneName`, with `json` as its objects.
    void Load(const std::string& sceneName, const std::string& objects = "[]");
    // The managers the level's start-up talks to (not the game manager).
    engine::GameObject* AddManagers();
    // A bare figure: root "Player" with its "Render" child switched off, as the intro leaves it.
    engine::GameObject* AddFigure();
    void Step(float dt = 1.f / 60.f);
    void Run(float seconds, float dt = 1.f / 60.f);
    // Records the order of triggers of no-argument events from now on.
    void Record(const std::string& eventName);

    std::vector<std::string> events;
    InputManager* input = nullptr;
    PlayerController* player = nullptr;
    PlayerStateManager* states = nullptr;

private:
    std::filesystem::path dir_;
    std::vector<std::string> recorded_;
};
