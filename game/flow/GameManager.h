#pragma once
#include <string>

#include "game/core/FrameOrder.h"
#include "game/core/MonoSingleton.h"

// One run through a level scene: stores the level from the scene's name, drives the level's
// start-up order and holds the two flags that gate play (control started, run failed).
class GameManager : public MonoSingleton<GameManager> {
public:
    bool gameControlStart = false;
    bool gameOver = false;
    int curLevel = 0;

    void OnGameOver();
    void OnGameControlStart();

    // Before the other managers, so they read this scene's level when they are created.
    int ExecutionOrder() const override { return FrameOrder::GameFlow; }
    // The level digit that ends a scene name ("Level2" gives 2); throws std::invalid_argument otherwise.
    static int LevelOfScene(const std::string& sceneName);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};
