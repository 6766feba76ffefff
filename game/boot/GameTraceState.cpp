#include "game/boot/GameTraceState.h"

#include <algorithm>

#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "game/audio/AudioManager.h"
#include "game/dressing/ForestObject.h"
#include "game/dressing/IceEffectPostProcess.h"
#include "game/dressing/StreetLightManager.h"
#include "game/flow/CollectWaterManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/UmbrellaRecoveryPointManager.h"
#include "game/hazards/Car.h"
#include "game/hazards/FireHydrant.h"
#include "game/hazards/FireHydrantManager.h"
#include "game/hazards/FireHydrant_Water.h"
#include "game/hazards/FireHydrant_WaterSprite.h"
#include "game/hazards/VehicleManager.h"
#include "game/player/PlayerCollision.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerStateManager.h"
#include "game/player/Umbrella.h"
#include "game/sequences/EventControl.h"
#include "game/ui/ControllerIcon.h"
#include "game/ui/PanelType.h"
#include "game/ui/Panel_Dialog.h"
#include "game/ui/UIManager.h"
#include "game/world/CollectionManager.h"
#include "game/world/Home.h"
#include "game/world/InteractiveIcon.h"
#include "game/world/MoneyManager.h"
#include "game/world/PurchaseListManager.h"
#include "game/world/Shop.h"

namespace {
// Owned goods in id order, and the purchase list in draw order with a tick on each entry owned.
void AddMoneyAndGoods(nlohmann::json& state) {
    if (auto* money = MoneyManager::Instance()) state["money"] = money->totalMoney;
    auto* collection = CollectionManager::Instance();
    if (collection) {
        state["goods"] = nlohmann::json::array();
        for (const auto& [id, info] : collection->ownObjects)
            state["goods"].push_back({{"id", id}, {"name", info.data->name}, {"number", info.number}});
    }
    if (auto* list = PurchaseListManager::Instance()) {
        state["purchases"] = nlohmann::json::array();
        for (const PurchaseItem* item : list->curlist)
            state["purchases"].push_back({{"id", item->id},
                                          {"goodId", item->goodId},
                                          {"done", collection && collection->ownObjects.count(item->goodId) > 0}});
    }
}

// The dressing by level: street lights burning, forest objects showing their snow, the ice pass's strength.
void AddDressing(nlohmann::json& state) {
    if (auto* street = StreetLightManager::Instance()) {
        int on = 0;
        for (const auto& light : street->lights) on += light && light->isActiveAndEnabled() && light->intensity > 0;
        state["streetLightsOn"] = on;
    }
    int snowy = 0;
    for (ForestObject* tree : engine::World::Get().FindObjectsOfType<ForestObject>())
        snowy += tree->snow && tree->snow->activeInHierarchy();
    state["forestSnow"] = snowy;
    for (IceEffectPostProcess* ice : engine::World::Get().FindObjectsOfType<IceEffectPostProcess>())
        if (ice->customRenderPass) state["icePass"] = ice->customRenderPass->intensity;
}

// The live vehicles (kind, template name, x, driving direction, opacity) and which warning signs show.
void AddTraffic(nlohmann::json& state) {
    auto* traffic = VehicleManager::Instance();
    if (!traffic) return;
    static const char* kinds[] = {"", "Bicycle", "Motorcycle", "Car", "Truck"};
    state["vehicles"] = nlohmann::json::array();
    for (const auto& car : traffic->curVehicles) {
        if (!car) continue;
        const float alpha = car->sprites.empty() || !car->sprites.front() ? 1.f : car->sprites.front()->color.a;
        state["vehicles"].push_back({{"kind", kinds[static_cast<int>(car->vehicleType)]},
                                     {"name", car->gameObject()->name},
                                     {"x", car->transform()->position().x},
                                     {"direction", car->direction() == VehicleDirection::Left ? "Left" : "Right"},
                                     {"alpha", alpha}});
    }
    state["signLeft"] = traffic->signLeft && traffic->signLeft->activeSelf();
    state["signRight"] = traffic->signRight && traffic->signRight->activeSelf();
}

// One jet: whether it sprays ("StartSplash"), and the narrowest of its pieces' masks (1 = uncut).
nlohmann::json JetState(const FireHydrant_Water* jet) {
    if (!jet || !jet->gameObject()->activeSelf()) return nullptr;
    float cut = 1;
    for (const auto& piece : jet->sprites)
        if (piece && piece->spriteMask) cut = std::min(cut, piece->spriteMask->transform()->localScale().x);
    return {{"on", jet->animator && jet->animator->GetBool("StartSplash")},
            {"mask", cut},
            {"bottom", jet->buttomSplash && jet->buttomSplash->activeSelf()}};
}

// Every hydrant by name with its jets (null while a jet stands dry).
nlohmann::json Hydrants() {
    nlohmann::json out = nlohmann::json::object();
    FireHydrantManager* manager = FireHydrantManager::Instance();
    if (!manager) return out;
    for (const auto& h : manager->fireHydrants)
        if (h)
            out[h->gameObject()->name] = {{"left", JetState(h->splashesLeft.get())},
                                          {"right", JetState(h->splashesRight.get())}};
    return out;
}

// The shop or home the figure stands in, by object name; empty outside.
std::string Building() {
    for (Shop* shop : engine::World::Get().FindObjectsOfType<Shop>())
        if (shop->playerIn) return shop->gameObject()->name;
    for (Home* home : engine::World::Get().FindObjectsOfType<Home>())
        if (home->playerIn) return home->gameObject()->name;
    return "";
}

// Each music source that plays now, by track: its clip and volume ("Main": {"clip": "Music_Main", ...}).
nlohmann::json Music() {
    nlohmann::json music = nlohmann::json::object();
    AudioManager* audio = AudioManager::Instance();
    if (!audio) return music;
    for (const auto& [type, source] : audio->audioSources_BGM)
        if (source && source->isActiveAndEnabled() && source->isPlaying())
            music[AudioManager::BGMName(type)] = {{"clip", source->clipName()}, {"volume", source->volume}};
    return music;
}

// Every source that sounds now, by object name ("SFX_Rain", a rung "ServiceBell"): its own clip ("" while
// it plays one-shots only) and volume.
nlohmann::json Sounds() {
    nlohmann::json out = nlohmann::json::object();
    for (engine::AudioSource* source : engine::World::Get().FindObjectsOfType<engine::AudioSource>())
        if (source->isActiveAndEnabled() && source->isPlaying())
            out[source->gameObject()->name] = {{"clip", source->clipName()}, {"volume", source->volume}};
    return out;
}

// The panels on show by kind, and the dialog line typed so far (empty while no bubble is up).
void AddPanels(nlohmann::json& state) {
    state["panels"] = nlohmann::json::array();
    state["dialog"] = "";
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    for (const auto& [type, panel] : ui->PanelObjects) {
        if (!panel || !panel->gameObject()->activeInHierarchy()) continue;
        state["panels"].push_back(PanelTypeName(type));
        if (auto* dialog = dynamic_cast<Panel_Dialog*>(panel.get())) state["dialog"] = dialog->currentText;
    }
}
}  // namespace

nlohmann::json GameTraceState::Collect() {
    nlohmann::json state = {{"timeScale", engine::Time::timeScale()}};
    if (auto* player = PlayerController::Instance()) {
        state["x"] = player->transform()->position().x;
        state["flip"] = player->flip;
        state["scaleX"] = player->transform()->localScale().x;
        state["umbrellaState"] = UmbrellaStateName(player->umbrellaState());
        state["inRoof"] = player->inRoof;
        state["inPonding"] = player->inPonding;
        if (Umbrella* umbrella = player->umbrella()) state["currentDurability"] = umbrella->CurrentDurability();
    }
    if (auto* collision = PlayerCollision::Instance()) {
        state["haveProtect"] = collision->GetHaveProtect();
        state["inSplashing_particle"] = collision->inSplashing_particle;
    }
    if (auto* states = PlayerStateManager::Instance()) state["playerState"] = PlayerStateName(states->State());
    if (auto* water = CollectWaterManager::Instance()) {
        state["curWater"] = water->curWater;
        state["collectWaterAbility"] = water->collectWaterAbility;
        state["curFreezingValue"] = water->curFreezingValue;
        state["freezingState"] = FreezingStateName(water->freezingState);
    }
    if (auto* game = GameManager::Instance()) {
        state["gameControlStart"] = game->gameControlStart;
        state["gameOver"] = game->gameOver;
        state["level"] = game->curLevel;
    }
    if (auto* points = UmbrellaRecoveryPointManager::Instance())
        state["checkpoint"] = points->UmbrellaRecoveryPointIndex();
    state["sequence"] = EventSystem::EventControl::RunningSequence();
    AddMoneyAndGoods(state);
    AddTraffic(state);
    state["building"] = Building();
    AddDressing(state);
    state["music"] = Music();
    state["sounds"] = Sounds();
    state["hydrants"] = Hydrants();
    AddPanels(state);
    state["unscaledTime"] = engine::Time::unscaledTime();
    // The button pictures on show, by object name.
    nlohmann::json icons = nlohmann::json::object();
    for (ControllerIcon* icon : engine::World::Get().FindObjectsOfType<ControllerIcon>())
        icons[icon->gameObject()->name] = icon->ShownSprite();
    state["controllerIcons"] = icons;
    // The spots' prompts on show, by spot and prompt ("Bench_0/TipIcon"): the button picture, or ""
    // while a touch device shows the prompt on the HUD instead.
    nlohmann::json prompts = nlohmann::json::object();
    for (InteractiveIcon* icon : engine::World::Get().FindObjectsOfType<InteractiveIcon>()) {
        engine::Transform* spot = icon->transform()->parent();
        const std::string key = (spot ? spot->gameObject()->name + "/" : std::string()) + icon->gameObject()->name;
        const bool onPc = icon->_pc && icon->_pc->activeSelf() && icon->spriteRenderer;
        prompts[key] = onPc ? icon->spriteRenderer->sprite : std::string();
    }
    state["prompts"] = prompts;
    return state;
}
