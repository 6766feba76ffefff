/*
 * Puts the figure at the current checkpoint after a level load, or marks the umbrella brand new if
 * the lookup finds none. The checkpoint manager must have collected the level's points first,
 * because the lookup goes through its map.
 */
#include "game/flow/RestartManager.h"

#include "engine/log/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "game/core/DEF.h"
#include "game/core/EventCenter.h"
#include "game/flow/UmbrellaRecoveryPoint.h"
#include "game/flow/UmbrellaRecoveryPointManager.h"
#include "game/player/PlayerController.h"
#include "game/player/Umbrella.h"

HOMEWARD_COMPONENT(RestartManager);

void RestartManager::OnLevelLoad() {
    UmbrellaRecoveryPointManager* points = UmbrellaRecoveryPointManager::Require();
    UmbrellaRecoveryPoint* point = points ? points->GetCurPoint() : nullptr;
    engine::Log::Write("RestartManager-Point     " + (point ? point->ToString() : std::string()));
    if (!point) {
        Umbrella::brandNew = true;
        return;
    }
    // Without a player nothing more happens: neither event is sent and the bus stays in the scene.
    PlayerController* player = PlayerController::Require();
    if (!player) return;
    engine::Transform* root = player->transform();
    engine::Transform* render = root->Find("Render");
    render->gameObject()->SetActive(true);
    engine::GameObject* arrive = point->arriveTransform.get();
    // The arrival marker decides where the figure stands; the checkpoint's own x serves only when
    // no marker is set.
    float x = arrive ? arrive->transform()->position().x : point->transform()->position().x;
    float z = render->localZ();
    // Only x comes from the checkpoint. Height is taken from the figure's Render child, so a
    // checkpoint placed higher or lower does not lift or sink the figure.
    root->SetPosition({x, render->position().y});
    root->SetLocalZ(z);
    EventCenter::Instance().EventTrigger(DEF::Event_VehicleGenerate);
    EventCenter::Instance().EventTrigger(DEF::Event_GameControlStart);
    if (engine::GameObject* bus = engine::World::Get().Find("Bus")) engine::World::Get().Destroy(bus);
}
