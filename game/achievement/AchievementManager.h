#pragma once
#include <string>

#include "game/core/Singleton.h"

// Counts the player's deeds in the key-value store and asks the store platform for the achievements.
class AchievementManager : public Singleton<AchievementManager> {
public:
    int Achievement_BenchNumber() const;
    int Achievement_DeadNumber() const;

    void SetBenchNumber();
    void SetDeadNumber();
    void SetAchievement(const std::string& name);
};
