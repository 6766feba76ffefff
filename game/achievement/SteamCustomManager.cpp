#include "game/achievement/SteamCustomManager.h"

// No store platform is connected.
void SteamCustomManager::UnlockAchievement(const std::string&) {}
