/*
 * Builds the scene the player tests share and takes it down again. Build writes a small level
 * file, loads it, adds the managers and only then creates the figure from its prefab, because the
 * figure's components look for the managers when they are created. The pointers it stores belong
 * to the world and are borrowed by the tests. The remaining helpers step frames, lay trigger boxes
 * and count events from the bus.
 */
#include "tests/game/PlayerTestScene.h"

#include <unistd.h>
#include <fstream>

#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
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
#include "game/hazards/FireHydrantManager.h"
#include "game/input/InputManager.h"
#include "game/input/mobile/PlatformManager.h"
#include "game/player/PlayerCollision.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerStateManager.h"
#include "game/player/Umbrella.h"
#include "game/ui/SettingManager.h"
#include "game/ui/UIManager.h"
#include "tests/game/GameTestState.h"

void PlayerTestScene::Build(int level) {
    GameTestState::Begin(false);

    // The process number in the name keeps test programs that run at the same time out of each
    // other's folders.
    dir_ = std::filesystem::temp_directory_path() / ("homeward-player-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    const std::filesystem::path scene = dir_ / ("Level" + std::to_string(level) + ".json");
    // The stream is a temporary, so the file is written out and closed at the end of this
    // statement, before the scene is loaded from it. The four markers at 10, 20, 30 and 40 are the
    // borders of the level's sections.
    std::ofstream(scene) << R"({"objects": [{"name": "AreaParts", "children": [
        {"name": "AreaPart1", "position": [10, 0]}, {"name": "AreaPart2", "position": [20, 0]},
        {"name": "AreaPart3", "position": [30, 0]}, {"name": "AreaPart4", "position": [40, 0]}]}]})";
    engine::World::Get().LoadSceneNow(scene.string(), true);

    engine::GameObject* managers = engine::World::Get().CreateObject("Managers");
    managers->AddComponent<ArchivesManager>();
    // The level's start-up (intro, panels, checkpoints) is not under test, only the run's flags.
    game = managers->AddComponent<GameManager>();
    game->SetEnabled(false);
    // Set by hand here, and again on the player below, since the disabled GameManager does not go
    // through the start-up that hands control over.
    game->gameControlStart = true;
    managers->AddComponent<PlatformManager>();
    managers->AddComponent<InputManager>();
    managers->AddComponent<UIManager>();
    managers->AddComponent<SettingManager>();
    managers->AddComponent<FireHydrantManager>();
    managers->AddComponent<AudioManager>();
    // The meter's own rules are tested elsewhere; here only its flags are read.
    meter = managers->AddComponent<CollectWaterManager>();
    meter->SetEnabled(false);
    // Called last among the managers, so an override can rely on the ones above, and still before
    // the figure exists.
    AddManagers(managers);
    figure = engine::World::Get().InstantiatePrefab("Prefab/Player/Player");
    player = figure->GetComponent<PlayerController>();
    player->gameControlStart = true;
    collision = figure->GetComponent<PlayerCollision>();
    states = figure->GetComponent<PlayerStateManager>();
    umbrella = player->umbrella();
}

void PlayerTestScene::TearDown() {
    GameTestState::End();
    // The path is empty when a derived fixture never called Build, and then there is nothing to
    // remove.
    if (!dir_.empty()) std::filesystem::remove_all(dir_);
}

void PlayerTestScene::Step(float dt) { engine::FrameLoop::Step(dt); }

engine::GameObject* PlayerTestScene::Area(const std::string& name, const std::string& tag, float x,
                                          engine::GameObject* parent) {
    engine::GameObject* area = engine::World::Get().CreateObject(name, parent);
    area->tag = tag;
    // This is a world position, so x means the same place with or without a parent; afterwards the
    // box moves along with its parent. With a height of 1 around y = 0.5 the box covers 0 to 1,
    // and at x = 0 it reaches from -0.5 to 0.5.
    area->transform()->SetPosition({x, 0.5f});
    auto* box = area->AddComponent<engine::BoxCollider2D>();
    box->isTrigger = true;
    box->size = {1, 1};
    return area;
}

void PlayerTestScene::Count(const std::string& name) {
    // The listener holds this fixture's address and is registered under it, so it must not be
    // triggered after the fixture is gone.
    EventCenter::Instance().AddEventListener(name, ListenerId{this, "count"}, [this] { ++counted; });
}

void PlayerTestScene::CountBool(const std::string& name) {
    // For events sent with a bool; the listener's type has to match the payload's. Payloads are
    // kept in the order of arrival, so the last element is the newest. The counter is the same one
    // that Count uses, so a test should listen to one name at a time.
    EventCenter::Instance().AddEventListener<bool>(name, ListenerId{this, "count"},
                                                   std::function<void(const bool&)>([this](const bool& b) {
                                                       ++counted;
                                                       payloads.push_back(b);
                                                   }));
}
