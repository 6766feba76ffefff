#pragma once
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "game/core/MonoSingleton.h"

// The money in hand for this level, in the units of the goods' prices. Shops ask it whether a good
// is affordable and pay through it. Nothing is stored: every level starts from its own amount.
class MoneyManager : public MonoSingleton<MoneyManager> {
public:
    int totalMoney = 100;
    // Shows the amount after every change; until the first one it keeps its authored text, so the
    // HUD's authored amount must match the level's starting money.
    engine::Ref<engine::ui::Text> moneyText;

    void Reflect(engine::FieldVisitor& v) override;

    int TotalMoney() const { return totalMoney; }
    void SetTotalMoney(int value);
    bool CanBuy(int price) const { return totalMoney >= price; }
    // Pays `price` when the money covers it; otherwise changes nothing and answers false.
    bool Buy(int price);
    void Refresh();
};
