/*
 * Keeps the amount and its text together: setting and paying both end in Refresh, while a refused
 * payment returns before touching either. A missing text is skipped.
 */
#include "game/world/MoneyManager.h"

#include <string>

#include "engine/serial/FieldVisitor.h"

HOMEWARD_COMPONENT(MoneyManager);

void MoneyManager::Reflect(engine::FieldVisitor& v) {
    v.Field("totalMoney", totalMoney);
    engine::ReflectRef(v, "moneyText", moneyText, "Text");
}

void MoneyManager::SetTotalMoney(int value) {
    totalMoney = value;
    Refresh();
}

bool MoneyManager::Buy(int price) {
    if (!CanBuy(price)) return false;
    totalMoney -= price;
    Refresh();
    return true;
}

void MoneyManager::Refresh() {
    if (moneyText) moneyText->text = std::to_string(totalMoney);
}
