/*
 * Turns the street view of the home into its interior once the figure has come through the door.
 * Awake gathers the parts from child objects by name and listens for the door event; PlayerIn then
 * does the whole change in one pass: achievements, music, camera, door areas, the figure's
 * belongings and finally the collected goods. Nothing here reverses those steps. Most parts are
 * optional, and a missing child only skips its own step.
 */
#include "game/world/Home.h"

#include "engine/log/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "engine/serial/FieldVisitor.h"
#include "game/achievement/AchievementManager.h"
#include "game/achievement/SteamCustomManager.h"
#include "game/audio/AudioManager.h"
#include "game/core/ArchivesManager.h"
#include "game/core/DEF.h"
#include "game/core/EventCenter.h"
#include "game/player/PlayerController.h"
#include "game/player/Umbrella.h"
#include "game/world/BuildingParts.h"
#include "game/world/CollectionManager.h"
#include "game/world/Door.h"
#include "game/world/Shop.h"

HOMEWARD_COMPONENT(Home);

namespace {
constexpr float lightIntensity = 0.3f;
// Goods of this shop are worn, not shelved: they are laid out on the little table by name.
constexpr int accessoryShopId = 3;

// Answers null when the path leads nowhere, so callers must test the result before using it.
engine::GameObject* ChildObject(engine::Component* c, const char* path) {
    engine::Transform* t = c->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}
}  // namespace

void Home::Reflect(engine::FieldVisitor& v) {
    v.Field("music", music);
    v.Field("fadeTime", fadeTime);
    v.Field("insideDoorBoxColliderSizeX", insideDoorBoxColliderSizeX);
}

void Home::Awake() {
    EventCenter::Instance().AddEventListener<std::any>(DEF::Event_EnterDoorFinish, this, &Home::PlayerIn);
    surface = ChildObject(this, "Surface");
    inside = ChildObject(this, "Inside");
    for (Door* door : gameObject()->GetComponentsInChildren<Door>(true)) doors.emplace_back(door);
    virtualCamera = gameObject()->GetComponentInChildren<engine::VirtualCamera>(true);
    // The façade copies are made before the sprites below are gathered, so that copies placed
    // under the surface fade together with it.
    OutsideShowing();
    surfaceSprites = BuildingParts::Sprites(surface.get());
    insideCollider = ChildObject(this, "InsideCollider");
    light = gameObject()->GetComponentInChildren<engine::Light2D>(true);
    if (light) light->intensity = lightIntensity;
}

void Home::OnDestroy() {
    EventCenter::Instance().RemoveEventListener<std::any>(DEF::Event_EnterDoorFinish, this, &Home::PlayerIn);
}

void Home::OutsideShowing() { BuildingParts::CopyOutsideShowing(inside.get(), surface.get()); }

// The level number is appended to the achievement's name, so finishing level 2 unlocks the one
// ending in 2. The umbrella achievement depends on the umbrella still being brand new at this
// moment.
void Home::CheckAchievement() {
    if (Umbrella::brandNew) AchievementManager::Instance().SetAchievement(DEF::Achievement_NotUseUmberlla);
    SteamCustomManager::Instance().UnlockAchievement(DEF::Achievement_CompleteLevel +
                                                     std::to_string(ArchivesManager::CurrentLevel()));
}

// Shops and the home share this event. Only an empty payload means the home; one with a value
// returns before anything has changed.
void Home::PlayerIn(const std::any& payload) {
    if (payload.has_value()) return;  // a shop's door
    CheckAchievement();
    if (insideCollider) insideCollider->SetActive(true);
    if (Shop::recoverWater) Shop::recoverWater(true);
    playerIn = true;
    EventCenter::Instance().EventTrigger(DEF::Event_ArriveHome);
    // An empty name leaves the current music playing.
    if (AudioManager* audio = AudioManager::Instance(); audio && !music.empty()) audio->PlayMusic(music);
    if (inside) inside->SetActive(true);
    BuildingParts::CoverStreet(gameObject(), inside.get());  // for good: there is no way back out
    FadeSurface(0);
    if (virtualCamera) virtualCamera->SetEnabled(true);
    for (auto& door : doors) {
        if (!door || !door->boxCollider) continue;
        // Only the width is narrowed; the height comes from the door's recorded original size.
        door->boxCollider->size = {insideDoorBoxColliderSizeX, door->originalBoxColliderSize.y};
    }
    if (PlayerController* player = PlayerController::Require()) {
        player->SetUmbrellaActive(false);
        player->DestroyHoldingObject();
    }
    BuildingParts::KeepFigureInside(insideCollider.get());
    CreateGood();
    OpenLight(true);
}

void Home::FadeSurface(int param) {
    for (auto& sprite : surfaceSprites) BuildingParts::FadeTo(sprite.get(), static_cast<float>(param), fadeTime);
}

// Adds the object before its children, depth first. With children A (holding A1) and B, the list
// becomes GoodsShowing, A, A1, B.
void Home::CollectShelf(engine::GameObject* object) {
    goodShowingPositions.emplace_back(object);
    for (engine::Transform* child : object->transform()->children()) CollectShelf(child->gameObject());
}

// Switches on an object already laid out under the table, matched by the good's exact name; with
// no match nothing is shown.
void Home::ShowAccessory(const std::string& name) {
    engine::Transform* t = accessoriesShowing ? accessoriesShowing->transform()->Find(name) : nullptr;
    if (t) t->gameObject()->SetActive(true);
}

void Home::CreateGood() {
    if (!inside) return;
    engine::Transform* shelf = inside->transform()->Find("GoodsShowing");
    engine::Transform* table = inside->transform()->Find("AccessoriesShowing");
    goodShowing = shelf ? shelf->gameObject() : nullptr;
    accessoriesShowing = table ? table->gameObject() : nullptr;
    // Holds the places of this call only, since the recursion below appends to whatever is in the
    // list.
    goodShowingPositions.clear();
    if (goodShowing) CollectShelf(goodShowing.get());
    CollectionManager* collection = CollectionManager::Require();
    if (!collection) return;
    // Index 0 is the shelf object itself, so places start at 1. A list of four entries therefore
    // has room for three goods; further ones are left out without a message.
    size_t next = 1;
    // Each entry takes one place however many of that good are owned. Accessories do not advance
    // the counter, so they leave no gaps on the shelf.
    for (const auto& [id, item] : collection->ownObjects) {
        engine::Log::Write(std::to_string(item.data->shopId) + "item.data.shopId");
        if (item.data->shopId == accessoryShopId) {
            engine::Log::Write(item.data->name + "item.data.goodName");
            ShowAccessory(item.data->name);
        } else if (next < goodShowingPositions.size()) {
            engine::World::Get().InstantiatePrefab(item.data->shapeTemplate, goodShowingPositions[next++].get());
        }
    }
}

// In levels other than 2 the light object keeps whatever active state it already has.
void Home::OpenLight(bool on) {
    if (light && ArchivesManager::CurrentLevel() == 2) light->gameObject()->SetActive(on);
}
