/*
 * Fills the static hooks of Door and Shop, so that those classes can start walks and drying
 * without including the code that does it. A door calls its hook, which picks the entering or
 * leaving sequence and passes on the figure, the path and the building behind the door.
 */
#include "game/boot/BuildingHandOvers.h"

#include "game/core/EventCenter.h"
#include "game/flow/CollectWaterManager.h"
#include "game/player/PlayerController.h"
#include "game/sequences/DoorShop.h"
#include "game/sequences/EventQuene_EnterDoor.h"
#include "game/sequences/EventQuene_ExitDoor.h"
#include "game/world/Door.h"
#include "game/world/Shop.h"

namespace {

// A door without a shop gives an empty DoorShop. Otherwise the box holds exactly a Shop*, the type
// the describer in Install casts to.
DoorShop ShopBehind(Door& door) {
    Shop* shop = door.shop.get();
    if (!shop) return {};
    return {std::any(shop), shop->inside, shop->insideCollider};
}

void StartDoorSequence(Door& door, std::vector<engine::Vec2> positions, bool isEntering) {
    PlayerController* player = PlayerController::Require();
    if (!player) return;
    if (isEntering) {
        EventQuene_EnterDoor(player->gameObject(), std::move(positions), door.animator.get(), player->PlayerAnimator(),
                             door.openIcon.get(), ShopBehind(door))
            .StartQuene();
        return;
    }
    EventQuene_ExitDoor(player->gameObject(), std::move(positions), door.animator.get(), player->PlayerAnimator(),
                        door.openIcon.get(), ShopBehind(door))
        .StartQuene();
}

}  // namespace

// Run this once: a repeat would merely reassign the hooks, but would append a second describer.
void BuildingHandOvers::Install() {
    Door::startDoorSequence = StartDoorSequence;
    Shop::recoverWater = [](bool isShop) {
        if (CollectWaterManager* water = CollectWaterManager::Require()) water->RecoverWater(isShop);
    };
    Shop::stopRecoverWater = [] {
        if (CollectWaterManager* water = CollectWaterManager::Require()) water->StopRecoverWater();
    };
    // For another boxed type the cast gives null, and the empty answer sends EventCenter on to its
    // next describer.
    EventCenter::AddObjectDescriber([](const std::any& value) -> std::string {
        Shop* const* shop = std::any_cast<Shop*>(&value);
        return shop && *shop ? (*shop)->gameObject()->name : "";
    });
}
