#include "game/boot/GameTraceState.h"

#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "game/flow/CollectWaterManager.h"
#include "game/flow/GameManager.h"
#include "game/flow/UmbrellaRecoveryPointManager.h"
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

// The shop or home the figure stands in, by object name; empty outside.
std::string Building() {
    for (Shop* shop : engine::World::Get().FindObjectsOfType<Shop>())
        if (shop->playerIn) return shop->gameObject()->name;
    for (Home* home : engine::World::Get().FindObjectsOfType<Home>())
        if (home->playerIn) return home->gameObject()->name;
    return "";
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
    if (auto* collision = PlayerCollision::Instance()) state["haveProtect"] = collision->GetHaveProtect();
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
    state["building"] = Building();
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
