#pragma once
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "game/core/FrameOrder.h"
#include "game/core/MonoSingleton.h"
#include "game/flow/ArmorState.h"
#include "game/flow/FreezingState.h"

namespace engine {
class PostProcessVolume;
}

// The figure's wetness meter: rain, splashes and sprays fill it, and a meter over its capacity fails
// the run. It drives the wet looks and the screen's wet blur, and in level 3 the cold meter that
// slows the figure, freezes it solid and lets it break free. Recoveries run as value tweens. The HUD
// reads its fields each frame.
class CollectWaterManager : public MonoSingleton<CollectWaterManager> {
public:
    // Level data.
    float collectWaterAbility = 1;
    float curWater = 0;
    float freezingCapacity = 3;
    float curFreezingValue = 0;
    std::vector<std::string> wetSprite;  // body picture per wet look
    std::vector<std::string> iceSprite;  // icy body picture per wet look

    // Fixed at construction.
    float perSecondCollectRain = 0.15f;  // replaced on creation by the level's rain rate
    float perSecondRecoverWet = 0.1f;
    std::vector<float> rainRate{0.15f, 0.25f, 0.15f};
    float particleRate = 0.8f;
    std::vector<float> wetLevel{-0.1f, 0.25f, 0.7f};
    int curWetLevel = 0;
    float curCollectWater = 0;  // all water gathered this run; never falls
    bool haveSuperArmor = false;
    float superArmorValue = 2;
    float superArmorTime = 3;
    float superArmorTimer = 0;
    ::ArmorState armorState = ::ArmorState::Accumulate;
    bool haveFreezing = false;
    float freezingSpeed = 0.06f;
    int curFreezeLevel = 0;
    std::vector<float> playerSpeedByfreezingLevel{1.0f, 0.8f, 0.6f};
    std::vector<int> breakFreezingClickNumber{5, 10, 15};
    int curBreakFreezingLevel = -1;
    int curUnfreezingClickNumber = 0;
    FreezingState freezingState = FreezingState::Accumulate;
    float volumeChangeSpeed = 0.8f;
    engine::Ref<engine::PostProcessVolume> globalVolume;
    engine::TweenPtr waterTween;
    engine::TweenPtr freezingTween;
    bool cancel = false;

    ::ArmorState ArmorState() const { return armorState; }

    void Reflect(engine::FieldVisitor& v) override;

    // Drying and warming over time (checkpoint: false; fire, shop, home: true).
    void RecoverWater(bool isShop);
    void RecoverFreezing(bool isShop);
    void StopRecoverWater();
    void StopRecoverFreezing();
    // Dry and warm fully in 3 seconds (the ending).
    void RecoverEnding();
    // Fills the meter to just below the failure limit over `time` seconds.
    void TotalWet(float time);
    void TotalFrezzing();
    bool IsFreezing() const { return freezingState == FreezingState::Freezing; }
    bool GettingFreezing() const { return curFreezingValue > 0.01f; }
    bool InSuperArmor() const { return armorState == ::ArmorState::Using; }
    void OnUseSuperArmor();
    // Switches the meter off for the ending.
    void Cancel();
    // Clears the cold after breaking free.
    void ResetFreezingState();

    // After the figure: the meter reads this frame's roof test and pose.
    int ExecutionOrder() const override { return FrameOrder::WaterMeter; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void CheckGameOver();
    void UpdateLooks();
    void UpdateWetBlur();
    void CheckArmor();
    void RunArmorTimer();
    void UpdateFreezing();
    void UpdateSpeedDown();
    void WorkOnIce();
    void RefreshIce();
    bool Exposed() const;
    // Index of the last wetLevel entry below `ratio`, or -1.
    int LevelBelow(float ratio) const;
    void KillTween(engine::TweenPtr& tween);
    // Moves curWater to `end` on scaled time, refreshing the looks (and the blur) each step.
    engine::TweenPtr TweenWater(float end, float duration, bool withBlur);
};
