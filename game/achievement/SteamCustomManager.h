#pragma once
#include <string>

#include "game/core/Singleton.h"

// The one point where the store platform would be told of an unlocked achievement; no store is
// connected, so it does nothing.
class SteamCustomManager : public Singleton<SteamCustomManager> {
public:
    void UnlockAchievement(const std::string& achievementID);
};
