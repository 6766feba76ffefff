/*
 * Starts play without the bus intro: puts the player at a chosen shop, the home or the ending
 * rock, sends the control-start event and removes the bus. The scene objects are found by fixed
 * names, so renaming them breaks the jump.
 */
#include "game/flow/GameTest.h"

#include <nlohmann/json.hpp>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/serial/JsonFieldWriter.h"
#include "game/core/DEF.h"
#include "game/core/EventCenter.h"
#include "game/player/PlayerController.h"

HOMEWARD_COMPONENT(GameTest);

void GameTest::Reflect(engine::FieldVisitor& v) {
    engine::ReflectEnum(v, "type", type, {{1, "Shop"}, {2, "Home"}, {3, "Ending"}});
    v.Field("initShopId", initShopId);
}

namespace {
// A shop's reflected "id"; read through its fields so this development start needs nothing else of it.
int ShopId(engine::Component* shop) {
    nlohmann::json fields = nlohmann::json::object();
    // Object references are written as null, since only the id is read back.
    engine::JsonFieldWriter writer(fields, [](engine::GameObject*) { return nlohmann::json(); });
    shop->Reflect(writer);
    return fields.contains("id") && fields["id"].is_number_integer() ? fields["id"].get<int>() : -1;
}

engine::GameObject* LastShopWithId(int id) {
    engine::GameObject* middle = engine::World::Get().Find("Middleground");
    if (!middle) return nullptr;
    engine::GameObject* found = nullptr;
    // The loop does not stop at a match, so among shops that share an id the last one visited
    // wins.
    for (engine::Component* c : middle->GetComponentsInChildren<engine::Component>())
        if (c->TypeName() == "Shop" && ShopId(c) == id) found = c->gameObject();
    return found;
}
}  // namespace

void GameTest::Start() {
    PlayerController* player = PlayerController::Require();
    if (!player) return;
    engine::Transform* root = player->transform();
    engine::Transform* render = root->Find("Render");
    render->gameObject()->SetActive(true);
    engine::GameObject* target = nullptr;
    switch (type) {
        case TestType::Shop: target = LastShopWithId(initShopId); break;
        case TestType::Home: target = engine::World::Get().Find("House_Home"); break;
        case TestType::Ending: target = engine::World::Get().Find("Rock_Ending"); break;
    }
    if (target) {
        float z = render->localZ();
        // Takes the target's x but the height and local z of Render, both read before the root
        // moves.
        root->SetPosition({target->transform()->position().x, render->position().y});
        root->SetLocalZ(z);
    }
    // Sent even when no target was found; play then starts from the player's place in the scene.
    EventCenter::Instance().EventTrigger(DEF::Event_GameControlStart);
    // The bus carries the intro, so removing it keeps the intro from playing on after control has
    // started.
    if (engine::GameObject* bus = engine::World::Get().Find("Bus")) engine::World::Get().Destroy(bus);
}
