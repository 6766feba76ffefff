#pragma once
#include "engine/scene/Ref.h"
#include "game/world/InteractiveField.h"

class Shop;

// The counter of a shop: shows the price of the good on offer, and buys it on Interactive when the
// money covers it, with the coins' sound; an empty purse shows the "cannot buy" mark instead.
class BuyingField : public InteractiveField {
public:
    engine::Ref<engine::GameObject> buyingIcon;
    engine::Ref<engine::GameObject> noBuyingIcon;
    engine::Ref<Shop> shop;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    static void Show(engine::GameObject* icon, bool isShow);
};
