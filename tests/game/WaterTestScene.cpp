/*
 * Sets up the world that the water and touch tests share: an empty level scene, the managers, the
 * player prefab and the water meter. Build comes first and can be repeated within a test to change
 * level; StartControl then opens the run, and Step or Run moves it forward. The scene listens for
 * the game-over event in place of the game's own handlers. TearDown removes the listeners, the
 * shared state and the temporary files.
 */
#include "tests/game/WaterTestScene.h"

#include <fstream>
#include <memory>

#include "engine/input/Input.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/resources/Resources.h"
#include "engine/runner/FrameLoop.h"
#include "engine/scene/World.h"
#include "engine/store/KeyValueStore.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"
#include "game/audio/AudioManager.h"
#include "game/core/ArchivesManager.h"
#include "game/core/DEF.h"
#include "game/core/EventCenter.h"
#include "game/flow/CollectWaterManager.h"
#include "game/flow/GameManager.h"
#include "game/input/InputManager.h"
#include "game/input/mobile/PlatformManager.h"
#include "game/player/PlayerCollision.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerStateManager.h"
#include "game/player/Umbrella.h"
#include "tests/game/GameTestState.h"

void WaterTestScene::Build(int level, bool touch, bool meterFirst) {
    GameTestState::Begin(touch);

    // The process id keeps test programs running side by side out of each other's files; repeated
    // builds in one process share the folder.
    dir_ = std::filesystem::temp_directory_path() / ("homeward-water-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    std::filesystem::path scene = dir_ / ("Level" + std::to_string(level) + ".json");
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before it is loaded. The level number is carried by the file's name.
    std::ofstream(scene) << R"({"objects": []})";
    engine::World::Get().LoadSceneNow(scene.string(), true);

    managers = engine::World::Get().CreateObject("Managers");
    managers->AddComponent<ArchivesManager>();
    // The level's start-up order (intro, panels, checkpoints) is not under test: the run's flags are.
    game = managers->AddComponent<GameManager>();
    game->SetEnabled(false);
    managers->AddComponent<PlatformManager>();
    managers->AddComponent<AudioManager>();
    input = managers->AddComponent<InputManager>();
    volume = engine::World::Get().CreateObject("Global Volume")->AddComponent<engine::PostProcessVolume>();
    // Puts the meter on its own object ahead of the figure, so a test can show that its readings
    // do not depend on creation order.
    if (meterFirst) meter = engine::World::Get().CreateObject("Meter")->AddComponent<CollectWaterManager>();
    figure = engine::World::Get().InstantiatePrefab("Prefab/Player/Player");
    states = figure->GetComponent<PlayerStateManager>();
    player = figure->GetComponent<PlayerController>();
    collision = figure->GetComponent<PlayerCollision>();
    umbrella = figure->GetComponentInChildren<Umbrella>(true);
    if (!meterFirst) meter = managers->AddComponent<CollectWaterManager>();
    // The test plays the failed run's side itself: the game-over screen and pose are not under test.
    EventCenter::Instance().RemoveEventListener(DEF::Event_GameOver, game, &GameManager::OnGameOver);
    EventCenter::Instance().RemoveEventListener(DEF::Event_GameOver, player, &PlayerController::OnGameOver);
    // The handler reaches game through this, so after another Build it marks the new GameManager.
    // Setting the flag keeps the meter from raising the failure again.
    EventCenter::Instance().AddEventListener(DEF::Event_GameOver, ListenerId{this, "gameOver"}, [this] {
        ++gameOvers;
        game->gameOver = true;
    });
}

void WaterTestScene::TearDown() {
    EventCenter::Instance().RemoveEventListener(DEF::Event_GameOver, ListenerId{this, "gameOver"});
    for (auto& [name, count] : counters_) {
        // The listener writes through this pointer, so it has to be removed before the counter is
        // deleted.
        EventCenter::Instance().RemoveEventListener(name, ListenerId{count, "count"});
        delete count;
    }
    counters_.clear();
    GameTestState::End();
    // The path is empty when the test never called Build, and then there is nothing to delete.
    if (!dir_.empty()) std::filesystem::remove_all(dir_);
}

void WaterTestScene::Step(float dt) { engine::FrameLoop::Step(dt); }

void WaterTestScene::Run(float seconds, float dt) {
    // Adding a half rounds to the nearest frame: 0.1 seconds at 1/60 gives 6, where plain
    // truncation could lose one to floating-point error.
    int frames = static_cast<int>(seconds / dt + 0.5f);
    for (int i = 0; i < frames; ++i) Step(dt);
}

// The manager and the player hold separate start flags, so both are set. Clearing gameOver means a
// test that wants a failed run must set it afterwards.
void WaterTestScene::StartControl() {
    game->gameControlStart = true;
    player->gameControlStart = true;
    game->gameOver = false;
}

int& WaterTestScene::Count(const std::string& eventName) {
    // The counter lives on the heap so that its address survives growth of counters_. That address
    // also identifies the listener, so two counts of one event stay apart. The returned reference
    // is valid until TearDown.
    int* count = new int(0);
    counters_.emplace_back(eventName, count);
    EventCenter::Instance().AddEventListener(eventName, ListenerId{count, "count"}, [count] { ++*count; });
    return *count;
}
