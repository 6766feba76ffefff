/*
 * Runs the shop counter: while the figure stands here, Shop's CanBuy picks which of the two marks
 * shows, and Interactive then asks Shop to make the purchase. The Shop found among the parents in
 * Awake supplies both price and decision; without one both marks stay hidden.
 */
#include "game/world/BuyingField.h"

#include "engine/render/WorldText.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "game/audio/AudioManager.h"
#include "game/input/InputManager.h"
#include "game/world/Shop.h"

HOMEWARD_COMPONENT(BuyingField);

void BuyingField::Awake() {
    engine::Transform* yes = transform()->Find("BuyingIcon/Buying");
    engine::Transform* no = transform()->Find("BuyingIcon/NoBuying");
    buyingIcon = yes ? yes->gameObject() : nullptr;
    noBuyingIcon = no ? no->gameObject() : nullptr;
    shop = gameObject()->GetComponentInParent<Shop>(true);
}

void BuyingField::Start() {
    if (!buyingIcon || !shop || !shop->goodData) return;
    engine::Transform* label = buyingIcon->transform()->Find("Price/PriceBackground/PriceText");
    auto* text = label ? label->gameObject()->GetComponent<engine::WorldText>() : nullptr;
    // Written once, so a later change of price doesn't reach the label; a price of 30 reads "¥30".
    if (text) text->text = "¥" + std::to_string(shop->goodData->price);
}

void BuyingField::Show(engine::GameObject* icon, bool isShow) {
    if (icon && icon->activeSelf() != isShow) icon->SetActive(isShow);
}

void BuyingField::Update() {
    if (!inCollider || !shop) {
        Show(buyingIcon.get(), false);
        Show(noBuyingIcon.get(), false);
        return;
    }
    const bool canBuy = shop->CanBuy();
    Show(buyingIcon.get(), canBuy);
    Show(noBuyingIcon.get(), !canBuy);
    InputManager* input = InputManager::Require();
    // Buying comes last because it acts: short-circuiting reaches it only on a press while CanBuy
    // holds, and its false result skips the sound.
    if (!canBuy || !input || !input->GetKeyDown_Interactive(true) || !shop->Buying()) return;
    // Coins on the counter for every good that was paid for.
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySoundEffect(SoundEffectType::UI, "Buy");
}
