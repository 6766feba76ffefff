/*
 * Runs a shop through its states: prepared in Awake, possibly closed in Start, then switched
 * between street and interior by the door events. Awake loads the shop's row and lays out the
 * level's good, which CanBuy and Buying later work on. PlayerIn records the street's music,
 * covered objects and street ends, and PlayerExit uses those records to undo the change, so the
 * two must alternate. Door events reach every shop, hence both first check that the payload names
 * this one.
 */
#include "game/world/Shop.h"

#include "engine/log/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "game/audio/AudioManager.h"
#include "game/core/ArchivesManager.h"
#include "game/core/DEF.h"
#include "game/core/EventCenter.h"
#include "game/data/DatasManager.h"
#include "game/player/PlayerController.h"
#include "game/world/BuildingParts.h"
#include "game/world/Door.h"
#include "game/world/MoneyManager.h"
#include "game/world/OpenTime.h"

HOMEWARD_COMPONENT(Shop);

namespace {
constexpr engine::Color closedGrey{0.65f, 0.65f, 0.65f, 1};
// Unlit glass: darker and cooler than the greyed wall, so even a dark façade reads as shut at a glance.
constexpr engine::Color closedWindow{0.36f, 0.4f, 0.5f, 1};
constexpr float lightIntensity = 0.3f;
}  // namespace

void Shop::Reflect(engine::FieldVisitor& v) {
    v.Field("id", id);
    v.Field("music", music);
    engine::ReflectRef(v, "outsideInsideRender", outsideInsideRender, "GameObject");
    engine::ReflectRef(v, "insideFront", insideFront, "GameObject");
    v.Field("fadeTime", fadeTime);
    v.Field("insideDoorBoxColliderSizeX", insideDoorBoxColliderSizeX);
    v.Field("doorFadeParam", doorFadeParam);
    v.Field("autoRecover", autoRecover);
}

void Shop::Awake() {
    EventCenter::Instance().AddEventListener<std::any>(DEF::Event_EnterDoorFinish, this, &Shop::PlayerIn);
    EventCenter::Instance().AddEventListener<std::any>(DEF::Event_ExitDoorStart, this, &Shop::PlayerExit);
    engine::Transform* s = transform()->Find("Surface");
    engine::Transform* i = transform()->Find("Inside");
    surface = s ? s->gameObject() : nullptr;
    inside = i ? i->gameObject() : nullptr;
    for (Door* door : gameObject()->GetComponentsInChildren<Door>(true)) doors.emplace_back(door);
    virtualCamera = gameObject()->GetComponentInChildren<engine::VirtualCamera>(true);
    // Must come before the sprites are listed: copies added later would neither fade on entry nor
    // turn grey when the shop is closed.
    OutsideShowing();
    surfaceSprites = BuildingParts::Sprites(surface.get());
    engine::Transform* c = transform()->Find("InsideCollider");
    insideCollider = c ? c->gameObject() : nullptr;
    light = gameObject()->GetComponentInChildren<engine::Light2D>(true);
    if (light) {
        light->intensity = lightIntensity;
        engine::Log::Write("light.intensity" + BuildingParts::Text(light->intensity));
    }
    if (DatasManager* datas = DatasManager::Require()) shopData = &datas->shopsData.Get(id);
    OfferTheLevelsGood();
}

// The buying spot offers what the shop stocks in this level; a level it stocks nothing in leaves
// the counter empty.
void Shop::OfferTheLevelsGood() {
    const int level = ArchivesManager::CurrentLevel();
    // A level beyond the list counts as nothing in stock, just like an entry of 0. With a list of
    // 0, 5 the shop offers good 5 in level 1 and nothing in levels 0 and 2.
    if (!shopData || level < 0 || level >= static_cast<int>(shopData->goodsList.size())) return;
    goodId = shopData->goodsList[level];
    if (goodId != 0) CreateGood();
}

// Relies on the row, doors and sprites that Awake has filled in.
void Shop::Start() { CheckOpen(); }

void Shop::OnDestroy() {
    EventCenter::Instance().RemoveEventListener<std::any>(DEF::Event_EnterDoorFinish, this, &Shop::PlayerIn);
    EventCenter::Instance().RemoveEventListener<std::any>(DEF::Event_ExitDoorStart, this, &Shop::PlayerExit);
}

void Shop::CheckOpen() {
    if (!shopData) return;
    const std::string level = std::to_string(ArchivesManager::CurrentLevel());
    // The opening levels are digits in one string: "13" means open in levels 1 and 3, so level 2
    // falls through to the closing steps.
    if (shopData->openLevel.find(level) != std::string::npos) return;
    auto* sign = gameObject()->GetComponentInChildren<OpenTime>(true);
    engine::Log::Write(sign ? sign->gameObject()->name : "null");
    if (sign) sign->InitText(shopData->openLevel);
    for (auto& sprite : surfaceSprites) {
        if (!sprite || (sign && sprite->transform()->IsChildOf(sign->transform()))) continue;  // the sign stays clear
        sprite->color = sprite->gameObject()->name.find("Window") != std::string::npos ? closedWindow : closedGrey;
    }
    if (engine::Transform* glow = transform()->Find("WindowLight")) glow->gameObject()->SetActive(false);
    for (auto& door : doors)
        if (door) door->Unactive();
}

void Shop::OutsideShowing() { BuildingParts::CopyOutsideShowing(inside.get(), surface.get()); }

void Shop::CreateGood() {
    DatasManager* datas = DatasManager::Require();
    if (!datas) return;
    // Set before the interior is looked at, so the good can be bought even when there is no
    // display object for it.
    goodData = &datas->goodsData.Get(goodId);
    if (!inside) return;
    engine::Transform* showing = inside->transform()->Find("GoodsShowing");
    goodShowing = showing ? showing->gameObject() : nullptr;
    // Display objects are named after the good's id, so good 5 switches on the child called "5".
    engine::Transform* good = showing ? showing->Find(std::to_string(goodId)) : nullptr;
    if (good) good->gameObject()->SetActive(true);
}

// Picks the façade parts that remain partly visible from inside: a door object whose Door is
// flagged enterThisDoor, a direct child of an AutoDoor object, or anything with CakeShop_Door in
// its name. The last case needs no Door component.
bool Shop::StaysVisible(const engine::SpriteRenderer& sprite) const {
    const engine::GameObject* o = sprite.gameObject();
    const Door* door = o->GetComponent<Door>();
    if (o->name.find("Door") != std::string::npos && door && door->enterThisDoor) return true;
    const engine::Transform* parent = o->transform()->parent();
    if (parent && parent->gameObject()->name.find("AutoDoor") != std::string::npos) return true;
    return o->name.find("CakeShop_Door") != std::string::npos;
}

void Shop::FadeSurface(int param) {
    for (auto& sprite : surfaceSprites) {
        if (!sprite) continue;
        // The exception applies only when fading out. With param 1 every sprite goes back to 1,
        // doors included.
        float target = param == 0 && StaysVisible(*sprite) ? doorFadeParam : static_cast<float>(param);
        BuildingParts::FadeTo(sprite.get(), target, fadeTime);
    }
}

bool Shop::CanBuy() {
    MoneyManager* money = MoneyManager::Require();
    return goodData && money && money->CanBuy(goodData->price);
}

bool Shop::Buying() {
    MoneyManager* money = MoneyManager::Require();
    // Payment is the last condition, so no money is taken when the good is missing. Past this line
    // the price has been paid, and the collecting event is raised even if no player is found to
    // hold the good.
    if (!goodData || !money || !money->Buy(goodData->price)) return false;
    if (PlayerController* player = PlayerController::Require()) player->CreateHoldingObject(*goodData);
    EventCenter::Instance().EventTrigger<GoodData>(DEF::Event_Collecting, *goodData);
    return true;
}

bool Shop::IsThisShop(const std::any& payload) const {
    // The cast matches only a payload stored as exactly Shop*. The empty payload of the home's
    // door gives null, and so counts as another shop.
    Shop* const* sent = std::any_cast<Shop*>(&payload);
    return sent && *sent == this;
}

void Shop::ResizeDoorAreas(bool isInside) {
    for (auto& door : doors) {
        if (!door || !door->boxCollider) continue;
        // Starts from the recorded original each time, so repeated visits do not add up: a width
        // of 2 becomes insideDoorBoxColliderSizeX on entry and 2 again on exit.
        engine::Vec2 size = door->originalBoxColliderSize;
        if (isInside) size.x = insideDoorBoxColliderSizeX;
        door->boxCollider->size = size;
    }
}

void Shop::PlayerIn(const std::any& payload) {
    if (!IsThisShop(payload)) return;
    AudioManager* audio = AudioManager::Instance();
    // Read before the shop's own music starts; afterwards it would name that music and the
    // street's would not return on leaving.
    mainBGM = audio ? audio->GetMusicName() : "";
    playerIn = true;
    // The home dries the figure without condition, while a shop does so only when autoRecover is
    // set.
    if (autoRecover && recoverWater) recoverWater(true);
    if (audio && !music.empty()) audio->PlayMusic(music);
    if (inside) inside->SetActive(true);
    if (outsideInsideRender) outsideInsideRender->SetActive(false);
    // The result is kept because PlayerExit needs it to uncover the same things.
    coveredStreet_ = BuildingParts::CoverStreet(gameObject(), inside.get());
    FadeSurface(0);
    if (virtualCamera) virtualCamera->SetEnabled(true);
    ResizeDoorAreas(true);
    if (PlayerController* player = PlayerController::Require()) player->SetUmbrellaActive(false);
    streetEnds_ = BuildingParts::KeepFigureInside(insideCollider.get());
    for (auto& door : doors)
        if (door) door->SetSemitransparent();
    OpenLight(true);
}

void Shop::PlayerExit(const std::any& payload) {
    if (!IsThisShop(payload)) return;
    playerIn = false;
    // Called whatever autoRecover says, so drying started by other means during the visit is also
    // told to stop.
    if (stopRecoverWater) stopRecoverWater();
    if (AudioManager* audio = AudioManager::Instance(); audio && !mainBGM.empty()) audio->PlayMusic(mainBGM);
    if (virtualCamera) virtualCamera->SetEnabled(false);
    if (outsideInsideRender) {
        outsideInsideRender->SetActive(true);
        // The front pieces return with alpha 0, so they are active but not drawn until something
        // raises it.
        for (auto& sprite : BuildingParts::Sprites(insideFront.get())) sprite->color = engine::Color{1, 1, 1, 0};
    }
    FadeSurface(1);
    BuildingParts::UncoverStreet(coveredStreet_);
    // Emptied once used, so the next exit cannot uncover things from an earlier visit.
    coveredStreet_.clear();
    OpenLight(false);
    ResizeDoorAreas(false);
    BuildingParts::LetFigureOut(streetEnds_);
}

void Shop::OpenLight(bool on) {
    // Differs from the home, which lights only level 2: here every level from 2 up does. In lower
    // levels the light object keeps its present state.
    if (light && ArchivesManager::CurrentLevel() > 1) light->gameObject()->SetActive(on);
}
