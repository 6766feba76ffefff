/*
 * Runs the finale in three steps, each started by a callback that Start installs on the player's
 * collision. StartEnding sends in the truck and shuts down the running systems, StartAnim starts
 * the opening sequence, and FinishEnding switches the camera and the closing animation. Each step
 * has its own flag and runs once; none checks that an earlier one has happened.
 */
#include "game/story/EndingManager.h"

#include <any>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "engine/serial/FieldVisitor.h"
#include "game/core/DEF.h"
#include "game/core/EventCenter.h"
#include "game/core/PlayerState.h"
#include "game/flow/CollectWaterManager.h"
#include "game/hazards/Car.h"
#include "game/hazards/VehicleManager.h"
#include "game/input/InputManager.h"
#include "game/player/PlayerCollision.h"
#include "game/player/PlayerController.h"
#include "game/sequences/EventQuene_EndingStart.h"

HOMEWARD_COMPONENT(EndingManager);

void EndingManager::Reflect(engine::FieldVisitor& v) { engine::ReflectRef(v, "truck", truck, "GameObject"); }

// The figure's collision sees the finale's areas; the ending tells it what each one starts.
void EndingManager::Start() {
    PlayerCollision* collision = PlayerCollision::Require();
    if (!collision) return;
    // The callbacks are stored on the collision and may outlast this component, so they hold a Ref
    // and test it before calling.
    const engine::Ref<EndingManager> self = this;
    collision->onStartEnding = [self] {
        if (self) self->StartEnding();
    };
    collision->onStartAnim = [self] {
        if (self) self->StartAnim();
    };
    collision->onFinishEnding = [self] {
        if (self) self->FinishEnding();
    };
}

void EndingManager::StartEnding() {
    // Set before the work, so entering the area again cannot bring a second truck.
    if (triggered_) return;
    triggered_ = true;
    // The truck is optional; without one the systems are still cancelled. The copy is activated
    // explicitly, so the template itself may be kept inactive.
    if (truck) {
        engine::GameObject* copy = engine::World::Get().Instantiate(truck.get(), gameObject());
        copy->SetActive(true);
        if (Car* car = copy->GetComponent<Car>()) car->Init(VehicleDirection::Left, -0.1f);
    }
    CancelSystems();
}

// Each manager is looked up and tested separately, so one that is absent does not keep the others
// from being stopped.
void EndingManager::CancelSystems() {
    if (VehicleManager* vehicles = VehicleManager::Instance()) vehicles->CancelCreate();
    if (CollectWaterManager* water = CollectWaterManager::Instance()) {
        water->cancel = true;
        water->SetEnabled(false);
    }
    if (InputManager* input = InputManager::Instance()) input->SetControl(false, false);
    if (PlayerController* player = PlayerController::Instance()) player->ChangeUmbrellaState(UmbrellaState::Up);
}

// The first step of the finale's animation: shelter, state Event, then "StartEnding" on the figure.
void EndingManager::StartAnim() {
    if (animTriggered) return;
    animTriggered = true;
    PlayerController* player = PlayerController::Require();
    if (!player) return;
    // The sequence object is a temporary that is gone after this statement, so the steps it queues
    // must not refer back to it.
    EventQuene_EndingStart(player->PlayerAnimator()).StartQuene();
}

void EndingManager::FinishEnding() {
    if (finalTriggered_) return;
    finalTriggered_ = true;
    // Sent before the player is looked up, so listeners get the Event state even when there is no
    // player and the camera and animation are skipped.
    EventCenter::Instance().EventTrigger<std::any>(DEF::Event_PlayerState, std::any(PlayerState::Event));
    PlayerController* player = PlayerController::Require();
    if (!player) return;
    player->ChangeCamera(true);
    if (engine::Animator* animator = player->PlayerAnimator()) animator->SetBool("EndingFinish", true);
}
