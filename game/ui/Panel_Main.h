#pragma once
#include <optional>
#include <string>

#include "engine/math/Vec2.h"
#include "engine/scene/Ref.h"
#include "game/core/InteractiveType.h"
#include "game/flow/ArmorState.h"
#include "game/ui/Panel.h"
#include "game/ui/PanelLooksAhead.h"

class CollectWaterManager;
class CollectWaterManager_LevelUp;
class InteractiveIcon;

// The in-level HUD: wetness, freezing and durability gauges, the frost overlay, the slowed-down and
// super-armour marks, the bag and purchase-list buttons, and on phones the settings, interact,
// break-free and rotate buttons. It never pauses or takes control. The gauges show the scene's
// wetness meter, found when the HUD starts and read at the end of every frame.
class Panel_Main : public Panel {
public:
    engine::Vec2 _totalWaterMobilePos{290, 43};
    engine::Vec2 _totalWaterMobileWithoutBgPos{290, -43};
    engine::Vec2 _interactiveButtonPos{-572, 133};
    engine::Vec2 _interactiveButtonUpPos{-588, 281};
    InteractiveType _interactiveType = InteractiveType::Null;
    engine::Ref<InteractiveIcon> _interactiveIcon;
    bool _isGuide = false;
    bool _guided = false;

    void Init() override;
    void Reflect(engine::FieldVisitor& v) override;

    bool IsMobile() const;
    std::string UmbrellaSuffix() const;
    std::string MobilePrefix() const;
    std::string GetUmbrellaUIName(const std::string& suffix) const;
    std::string GetMoblieUIName(const std::string& prefix) const;
    const std::string& Umbrella();
    const std::string& UmbrellaDurability();
    const std::string& UmbrellaLight();
    const std::string& Speed();
    const std::string& SpeedDown();

    // Gauges.
    void OnGettingWet(float curWater, float collectWaterAbility, float curFreezingValue, float freezingCapacity);
    void OnSpeedDown(int freezingLevel);
    void BreakFreezing(int breakLevel);
    void GetSuperArmor();
    void UsingSuperArmor();
    void OnGettingWet_LevelUp(float curWater, float collectwaterTotal, float curCollectWater, float needwaterTotal);
    void CollectLevelUp(int level, float waterVolume, float needWaterVolume);
    void ScreenFreezing(float radio);

    // Umbrella.
    void RefreshUmbrellaDurability(float value);
    void UmbrellaDurabilityReducing(bool isReducing);
    void OnArriveHome();
    void OnGameOver();

    // Visibility.
    void Fade(bool isFade);
    void FadeAllWithTime(float time);

    // Interaction (phones).
    void ShowInteractiveButton(InteractiveIcon* icon, InteractiveType type);
    void HideInteractiveButton(InteractiveIcon* icon);
    void ShowBreakFreezeButton(bool isShow);
    void UmbrellaForwardGuide(bool isTrue);

    // Buttons.
    void OpenBag(engine::GameObject* go);
    void OpenPurchaseList(engine::GameObject* go);
    void OnClickSetting();
    void OnClickInteractive();
    void OnClickBreakFreeze();
    void OnBackgroundClick();

    // Display utilities for animations and designer bindings.
    void ShakeUI(const std::string& imageName);
    void ChangeUIScale(const std::string& imageName, float scale);
    void TriggerUI(const std::string& imageName, float time);
    void ChangeUIActive(const std::string& imageName, bool active);
    void BackgroundShow(bool isShow);

    // The captions read from the interface text table in the current language.
    void RefreshTexts();

protected:
    void Start() override;
    // After the frame's tweens, so a drying or warming tween shows in the frame it moves the meter.
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void ShowMeter();
    void ShowArmor(::ArmorState state);
    void ShowBreakLevel(int breakLevel);
    void ShowLevelUpMeter();
    void PlaceInteractiveButton();
    void ShowPlatformElements();
    void ShowColdGauge(bool show);
    void SetImageEnabled(const std::string& key, bool enabled) const;
    // The game-over card, made ahead while the HUD shows: a run may fail in any frame.
    void AskAhead();
    void AskGaugesAhead();
    static const char* InteractiveTypeName(InteractiveType type);

    std::string _umbrella;
    std::string _umbrellaDurability;
    std::string _umbrellaLight;
    std::string _speed;
    std::string _speedDown;
    bool listening_ = false;
    engine::Ref<CollectWaterManager> meter_;
    engine::Ref<CollectWaterManager_LevelUp> levelUpMeter_;
    ::ArmorState shownArmor_ = ::ArmorState::Accumulate;
    int shownBreakLevel_ = -1;
    int shownLevelUp_ = 1;
    std::optional<PanelLooksAhead> gameOverAhead_;
};
