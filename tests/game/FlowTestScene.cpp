/*
 * Gives the flow tests a small running game: a scene loaded from a temporary file, the managers, a
 * minimal figure and control over frames. Load comes first because it begins the shared test state
 * and loads the scene into which the other helpers add objects. Recorded events collect in one
 * list, in the order they arrive, until TearDown removes the listeners, the state and the files.
 */
#include "tests/game/FlowTestScene.h"

#include <unistd.h>

#include <fstream>

#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/resources/Resources.h"
#include "engine/runner/FrameLoop.h"
#include "engine/scene/World.h"
#include "engine/store/KeyValueStore.h"
#include "engine/time/Time.h"
#include "engine/tween/Timer.h"
#include "engine/tween/TweenManager.h"
#include "game/audio/AudioManager.h"
#include "game/core/ArchivesManager.h"
#include "game/core/EventCenter.h"
#include "game/flow/RestartManager.h"
#include "game/flow/UmbrellaRecoveryPointManager.h"
#include "game/input/InputManager.h"
#include "game/input/mobile/PlatformManager.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerStateManager.h"
#include "game/ui/UIManager.h"
#include "tests/game/GameTestState.h"

void FlowTestScene::Load(const std::string& sceneName, const std::string& objects) {
    GameTestState::Begin(false);
    // The process id keeps test processes running at the same time out of each other's files.
    dir_ = std::filesystem::temp_directory_path() / ("homeward-flow-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    std::filesystem::path scene = dir_ / (sceneName + ".json");
    // The objects text must be a JSON array, as it is inserted unchanged. The stream is a
    // temporary, so the file is flushed and closed at the end of this statement, before the scene
    // is loaded.
    std::ofstream(scene) << R"({"objects": )" << objects << "}";
    engine::World::Get().LoadSceneNow(scene.string(), true);
}

engine::GameObject* FlowTestScene::AddManagers() {
    engine::GameObject* managers = engine::World::Get().CreateObject("Managers");
    managers->AddComponent<ArchivesManager>();
    managers->AddComponent<PlatformManager>();
    managers->AddComponent<AudioManager>();
    input = managers->AddComponent<InputManager>();
    managers->AddComponent<UIManager>();
    managers->AddComponent<UmbrellaRecoveryPointManager>();
    managers->AddComponent<RestartManager>();
    return managers;
}

engine::GameObject* FlowTestScene::AddFigure() {
    // Only what the flow reads of the figure: its root, its drawing and its state.
    engine::GameObject* figure = engine::World::Get().CreateObject("Player");
    figure->tag = "Player";
    engine::GameObject* render = engine::World::Get().CreateObject("Render", figure);
    render->transform()->SetLocalPosition({0, 0.5f});
    render->SetActive(false);
    figure->AddComponent<engine::Rigidbody2D>();
    figure->AddComponent<engine::Animator>();
    states = figure->AddComponent<PlayerStateManager>();
    player = figure->AddComponent<PlayerController>();
    return figure;
}

void FlowTestScene::Record(const std::string& eventName) {
    recorded_.push_back(eventName);
    // The listener is identified by this fixture and the event name together, so several events
    // can be recorded and each removed by the same pair.
    EventCenter::Instance().AddEventListener(eventName, ListenerId{this, eventName},
                                             [this, eventName] { events.push_back(eventName); });
}

void FlowTestScene::TearDown() {
    // The listeners capture this fixture, so they must go before it does. A test that never called
    // Load has an empty path and no folder to delete.
    for (const std::string& name : recorded_) EventCenter::Instance().RemoveEventListener(name, ListenerId{this, name});
    GameTestState::End();
    if (!dir_.empty()) std::filesystem::remove_all(dir_);
}

void FlowTestScene::Step(float dt) { engine::FrameLoop::Step(dt); }

void FlowTestScene::Run(float seconds, float dt) {
    // Rounds to the nearest whole frame: 0.5 s in steps of 0.1 s gives 5 frames, even if the
    // division falls slightly short.
    int frames = static_cast<int>(seconds / dt + 0.5f);
    for (int i = 0; i < frames; ++i) Step(dt);
}
