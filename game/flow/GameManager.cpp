/*
 * Takes the level from the scene name at creation and listens for the two events that open and
 * close play. The flags it sets are the ones the main water meter tests before it gathers water or
 * fails the run. What Awake registers, the listeners and the spot sequences, OnDestroy removes
 * again.
 */
#include "game/flow/GameManager.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FatalError.h"
#include "engine/scene/World.h"
#include "engine/store/KeyValueStore.h"
#include "game/achievement/AchievementManager.h"
#include "game/core/DEF.h"
#include "game/core/EventCenter.h"
#include "game/flow/RestartManager.h"
#include "game/flow/SpotSequences.h"
#include "game/flow/UmbrellaRecoveryPointManager.h"
#include "game/input/InputManager.h"

HOMEWARD_COMPONENT(GameManager);

int GameManager::LevelOfScene(const std::string& sceneName) {
    if (sceneName.empty()) throw engine::FatalError("scene name has no level digit: (empty)");
    char last = sceneName.back();
    // Tested apart from the range so that the message tells a missing digit from a wrong level,
    // such as 7.
    if (last < '0' || last > '9') throw engine::FatalError("scene name has no level digit: " + sceneName);
    // Every per-level list holds levels 1 to 3; another digit would read past their ends.
    if (last < '1' || last > '3')
        throw engine::FatalError("scene " + sceneName + " ends in level " + last + "; levels are 1 to 3");
    return last - '0';
}

void GameManager::Awake() {
    curLevel = LevelOfScene(engine::World::Get().sceneName());
    engine::KeyValueStore::Main().SetInt(DEF::Level, curLevel);
    EventCenter::Instance().AddEventListener(DEF::Event_GameOver, this, &GameManager::OnGameOver);
    EventCenter::Instance().AddEventListener(DEF::Event_GameControlStart, this, &GameManager::OnGameControlStart);
    SpotSequences::Register();
}

void GameManager::Start() {
    if (UmbrellaRecoveryPointManager* points = UmbrellaRecoveryPointManager::Require()) points->OnGameStart();
    if (RestartManager* restart = RestartManager::Require()) restart->OnLevelLoad();
}

void GameManager::OnGameControlStart() {
    gameControlStart = true;
    // Lets the water meter report a failure again when control starts after an earlier one.
    gameOver = false;
    if (InputManager* input = InputManager::Require()) input->SetControl(true, true);
}

void GameManager::OnGameOver() {
    // While this is set, the main water meter does not send the event again, even if the water
    // stays above the capacity.
    gameOver = true;
    AchievementManager::Instance().SetDeadNumber();
}

void GameManager::OnDestroy() {
    // Names the same object and methods as Awake; a listener left behind would point to a
    // destroyed manager.
    EventCenter::Instance().RemoveEventListener(DEF::Event_GameOver, this, &GameManager::OnGameOver);
    EventCenter::Instance().RemoveEventListener(DEF::Event_GameControlStart, this, &GameManager::OnGameControlStart);
    SpotSequences::Clear();
}
