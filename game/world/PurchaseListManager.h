#pragma once
#include <map>
#include <vector>

#include "game/core/MonoSingleton.h"
#include "game/data/PurchaseItem.h"

class DatasManager;

// The purchase list of this level: what the player is asked to buy in the level's shops, drawn
// when the level is made from the purchase entries whose good the entry's shop stocks this level.
class PurchaseListManager : public MonoSingleton<PurchaseListManager> {
public:
    // List size by key; only key 0 is read, so the list holds one entry.
    const std::map<int, int> purchaseNumber = {{0, 1}, {1, 2}, {2, 2}, {3, 2}, {4, 3}, {5, 3}, {6, 3}};
    // Rows of the purchase table, in draw order.
    std::vector<const PurchaseItem*> curlist;

    // Draws curlist anew. A data fault or too few candidates leaves it empty and logs why.
    void CreateList();
    // `count` distinct indices of 0 .. total - 1 in random order; count must not exceed total.
    static std::vector<int> GetRandomSequence(int total, int count);

protected:
    void Awake() override;

private:
    static std::vector<const PurchaseItem*> Candidates(const DatasManager& datas, int level);
};
