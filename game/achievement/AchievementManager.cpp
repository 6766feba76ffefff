/*
 * Keeps its counters in the key-value store and reads them back on each call, so there is no copy
 * here to keep in step. The setters also decide when an achievement is asked for.
 */
#include "game/achievement/AchievementManager.h"

#include <limits>

#include "engine/store/KeyValueStore.h"
#include "game/achievement/SteamCustomManager.h"
#include "game/core/DEF.h"

int AchievementManager::Achievement_BenchNumber() const {
    return engine::KeyValueStore::Main().GetInt(DEF::Achievement_BenchNumber, 0);
}

int AchievementManager::Achievement_DeadNumber() const {
    return engine::KeyValueStore::Main().GetInt(DEF::Achievement_DeadNumber, 0);
}

void AchievementManager::SetBenchNumber() {
    int n = Achievement_BenchNumber();
    // The first 20 calls bring the count to 20, where it stays; each call from the 21st on asks
    // for the achievement.
    if (n < 20) engine::KeyValueStore::Main().SetInt(DEF::Achievement_BenchNumber, n + 1);
    else SteamCustomManager::Instance().UnlockAchievement(DEF::Achievement_BenchNumber);
}

void AchievementManager::SetDeadNumber() {
    int n = Achievement_DeadNumber();
    // A saved count at the top of the range stays there instead of wrapping round.
    if (n < std::numeric_limits<int>::max()) engine::KeyValueStore::Main().SetInt(DEF::Achievement_DeadNumber, n + 1);
    // n is the count before this call: the call that stores 21 still sees 20, and the next one
    // asks.
    if (n > 20) SteamCustomManager::Instance().UnlockAchievement(DEF::Achievement_NotGivingUp);
}

void AchievementManager::SetAchievement(const std::string& name) {
    engine::KeyValueStore::Main().SetInt(name, 1);
    SteamCustomManager::Instance().UnlockAchievement(name);
}
