/*
 * Puts the engine's and the game's static state back to a known start before a test and empties it
 * again afterwards.
 */
#include "tests/game/GameTestState.h"

#include "engine/input/Input.h"
#include "engine/resources/Resources.h"
#include "engine/runner/FrameLoop.h"
#include "engine/scene/World.h"
#include "engine/store/KeyValueStore.h"
#include "engine/time/Time.h"
#include "engine/tween/Timer.h"
#include "engine/tween/TweenManager.h"
#include "game/core/EventCenter.h"
#include "game/input/mobile/PlatformManager.h"

void GameTestState::Begin(bool touch) {
    engine::World::Reset();
    engine::Time::Reset();
    engine::Input::Reset();
    engine::TweenManager::Reset();
    engine::Timer::Reset();
    engine::FrameLoop::ResetClock();
    EventCenter::Instance().Clear();
    engine::KeyValueStore::Main().DeleteAll();
    engine::Resources::SetAssetRoot(HOMEWARD_SOURCE_ASSETS);
    PlatformManager::SetTouchDevice(touch);
}

// The world goes first, so whatever its objects leave in the tweens, timers or bus is cleared
// after them. The clocks and the asset root keep their values until the next Begin.
void GameTestState::End() {
    engine::World::Reset();
    engine::TweenManager::Reset();
    engine::Timer::Reset();
    engine::Input::Reset();
    EventCenter::Instance().Clear();
    engine::KeyValueStore::Main().DeleteAll();
    PlatformManager::SetTouchDevice(false);
}
