/*
 * Draws the level's purchase list once on waking. Candidates first filters the purchase table by
 * what each shop stocks in the current level, then GetRandomSequence picks distinct positions
 * among the survivors. The list stores pointers into the data manager's table, so those rows must
 * stay in place while the list is in use.
 */
#include "game/world/PurchaseListManager.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "engine/log/Log.h"
#include "engine/time/Random.h"
#include "game/core/ArchivesManager.h"
#include "game/data/DataError.h"
#include "game/data/DatasManager.h"

HOMEWARD_COMPONENT(PurchaseListManager);

void PurchaseListManager::Awake() {
    // This override replaces the base version, so the singleton's own setup has to be called
    // explicitly.
    MonoSingleton::Awake();
    CreateList();
}

void PurchaseListManager::CreateList() {
    // Emptied before any check, so each early return below leaves an empty list rather than the
    // previous one.
    curlist.clear();
    const int n = purchaseNumber.at(0);
    const int level = ArchivesManager::CurrentLevel();
    DatasManager* datas = DatasManager::Require();
    if (!datas) return;
    std::vector<const PurchaseItem*> candidates;
    try {
        candidates = Candidates(*datas, level);
    } catch (const std::exception& e) {
        engine::Log::Fault(std::string("No purchase list: ") + e.what());
        return;
    }
    // Checked here because GetRandomSequence throws when asked for more than there is, and that
    // call stands outside the try block.
    if (static_cast<int>(candidates.size()) < n) {
        engine::Log::Fault("No purchase list: level " + std::to_string(level) + " offers " +
                           std::to_string(candidates.size()) + " purchase entries, the list needs " +
                           std::to_string(n));
        return;
    }
    for (int index : GetRandomSequence(static_cast<int>(candidates.size()), n)) curlist.push_back(candidates[index]);
}

// The entries, in authored order, whose good is the one their shop stocks in `level`.
std::vector<const PurchaseItem*> PurchaseListManager::Candidates(const DatasManager& datas, int level) {
    const PurchaseData& purchases = datas.purchaseData;
    const auto& shops = datas.shopsData.DatasDic();
    std::vector<const PurchaseItem*> candidates;
    for (size_t r = 0; r < purchases.Datas.size(); ++r) {
        const PurchaseItem& item = purchases.Datas[r];
        auto shop = shops.find(item.shopId);
        if (shop == shops.end())
            throw DataError(purchases.Where(r, "shopId") + ": no shop " + std::to_string(item.shopId));
        const std::vector<int>& stock = shop->second->goodsList;
        // The level is used directly as the index, so level 2 needs a list of at least three
        // goods. One faulty row throws and discards the whole list, even when other rows would
        // qualify.
        if (level < 0 || static_cast<size_t>(level) >= stock.size())
            throw DataError(purchases.Where(r, "shopId") + ": shop " + std::to_string(item.shopId) +
                            " lists no good for level " + std::to_string(level));
        if (stock[static_cast<size_t>(level)] == item.goodId) candidates.push_back(&item);
    }
    return candidates;
}

std::vector<int> PurchaseListManager::GetRandomSequence(int total, int count) {
    if (count > total)
        throw std::invalid_argument("GetRandomSequence: " + std::to_string(count) + " of " + std::to_string(total));
    std::vector<int> pool(static_cast<size_t>(total));
    for (int i = 0; i < total; ++i) pool[static_cast<size_t>(i)] = i;
    std::vector<int> out;
    for (int i = 0; i < count; ++i) {
        // Draws from the first total - i slots, so the upper bound must be exclusive. The last of
        // those slots then fills the gap: from 0 1 2 3, drawing slot 1 gives 1 and leaves 0 3 2
        // for the next draw, which keeps the results distinct.
        int j = engine::Random::Range(0, total - i);
        out.push_back(pool[static_cast<size_t>(j)]);
        pool[static_cast<size_t>(j)] = pool[static_cast<size_t>(total - i - 1)];
    }
    return out;
}
