#pragma once
#include <any>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

// What a door's sequences need of the shop behind it, read when the door builds them: the shop as
// the bus's listeners receive it (empty for a door without a shop), its interior and the collider
// that keeps the figure inside.
struct DoorShop {
    std::any shop;
    engine::Ref<engine::GameObject> inside;
    engine::Ref<engine::GameObject> insideCollider;
};
