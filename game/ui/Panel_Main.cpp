/*
 * Keeps the in-game HUD in step with the game: water and cold gauges, umbrella durability,
 * captions and, on phones, the touch buttons. Start subscribes to the events, takes hold of the
 * two water meters and sets up the platform's elements; OnDestroy undoes the subscriptions.
 * Durability, language, arrival home and game over come in as events, while LateUpdate polls the
 * meters and compares them with the last shown armour state, crack level and meter level, so that
 * one-off changes run once. Elements are looked up by string key, and some keys differ between
 * desktop and phone.
 */
#include "game/ui/Panel_Main.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "engine/platform/Screen.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/tween/Timer.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ArchivesManager.h"
#include "game/core/AskAheadPace.h"
#include "game/core/DEF.h"
#include "game/core/EventCenter.h"
#include "game/data/DatasManager.h"
#include "game/flow/CollectWaterManager.h"
#include "game/flow/CollectWaterManager_LevelUp.h"
#include "game/input/InputManager.h"
#include "game/input/mobile/PlatformManager.h"
#include "game/input/mobile/VirtualJoystick_Umbrella.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerStateManager.h"
#include "game/player/Umbrella.h"
#include "game/ui/EventTriggerListener.h"
#include "game/ui/FrostImage.h"
#include "game/ui/UIManager.h"
#include "game/world/InteractiveIcon.h"
#include "game/world/MoneyManager.h"

HOMEWARD_COMPONENT(Panel_Main);

namespace {
// Shortest decimal form: 12.5 reads 12.5, 20 reads 20.
std::string FloatText(float value) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

bool PlayerIn(PlayerState state) {
    PlayerStateManager* manager = PlayerStateManager::Instance();
    return manager && manager->CheckState(state);
}

int StoredLevel() {
    ArchivesManager* archives = ArchivesManager::Instance();
    return archives ? archives->Level() : 1;
}

// Compares the object's own flag, not its visibility through its parents, so callers on the
// per-frame path touch the object just on a real change. A null object is ignored.
void SetActiveIfChanged(engine::GameObject* object, bool active) {
    if (object && object->activeSelf() != active) object->SetActive(active);
}
}  // namespace

void Panel_Main::Reflect(engine::FieldVisitor& v) {
    v.Field("_totalWaterMobilePos", _totalWaterMobilePos);
    v.Field("_totalWaterMobileWithoutBgPos", _totalWaterMobileWithoutBgPos);
    v.Field("_interactiveButtonPos", _interactiveButtonPos);
    v.Field("_interactiveButtonUpPos", _interactiveButtonUpPos);
}

void Panel_Main::Init() {
    timeScaleChange = false;
    contorlChange = false;
}

bool Panel_Main::IsMobile() const {
    PlatformManager* platform = PlatformManager::Instance();
    return platform && platform->isMobileDevice;
}

std::string Panel_Main::UmbrellaSuffix() const { return IsMobile() ? "Joystick" : ""; }
std::string Panel_Main::MobilePrefix() const { return IsMobile() ? "Mobile" : ""; }
// The platform part goes in the middle here: the suffix Durability gives UmbrellaDurability on
// desktop and UmbrellaJoystickDurability on phones. GetMoblieUIName puts its part last instead, so
// Speed becomes SpeedMobile. The results must match the keys of the elements.
std::string Panel_Main::GetUmbrellaUIName(const std::string& suffix) const {
    return "Umbrella" + UmbrellaSuffix() + suffix;
}
std::string Panel_Main::GetMoblieUIName(const std::string& prefix) const { return prefix + MobilePrefix(); }

// The key getters from here to SpeedDown build their string on first use and keep it, which spares
// per-frame callers a new string. The platform is therefore fixed for a key once it has been asked
// for; a later change of isMobileDevice would not reach it.
const std::string& Panel_Main::Umbrella() {
    if (_umbrella.empty()) _umbrella = GetUmbrellaUIName("");
    return _umbrella;
}
const std::string& Panel_Main::UmbrellaDurability() {
    if (_umbrellaDurability.empty()) _umbrellaDurability = GetUmbrellaUIName("Durability");
    return _umbrellaDurability;
}
const std::string& Panel_Main::UmbrellaLight() {
    if (_umbrellaLight.empty()) _umbrellaLight = GetUmbrellaUIName("DurabilityLight");
    return _umbrellaLight;
}
const std::string& Panel_Main::Speed() {
    if (_speed.empty()) _speed = GetMoblieUIName("Speed");
    return _speed;
}
const std::string& Panel_Main::SpeedDown() {
    if (_speedDown.empty()) _speedDown = GetMoblieUIName("SpeedDown");
    return _speedDown;
}

void Panel_Main::Start() {
    if (auto* bag = GetButton("Bag"))
        EventTriggerListener::Get(bag->gameObject())->onClick += [this](engine::GameObject* go) { OpenBag(go); };
    if (auto* list = GetButton("PurchaseList"))
        EventTriggerListener::Get(list->gameObject())->onClick +=
            [this](engine::GameObject* go) { OpenPurchaseList(go); };
    // Each subscription here needs its match in OnDestroy with the same event, argument type and
    // method, since the event centre would otherwise keep a handler bound to a destroyed panel.
    EventCenter& events = EventCenter::Instance();
    events.AddEventListener<bool>(DEF::Event_UmbrellaDurabilityReducing, this, &Panel_Main::UmbrellaDurabilityReducing);
    events.AddEventListener<float>(DEF::Event_RefreshUmbrellaDurability, this, &Panel_Main::RefreshUmbrellaDurability);
    events.AddEventListener(DEF::Event_ArriveHome, this, &Panel_Main::OnArriveHome);
    events.AddEventListener(DEF::Event_LanguageChange, this, &Panel_Main::RefreshTexts);
    events.AddEventListener(DEF::Event_GameOver, this, &Panel_Main::OnGameOver);
    // Lets OnDestroy skip the removal when the panel is destroyed before Start has run.
    listening_ = true;
    meter_ = CollectWaterManager::Instance();
    levelUpMeter_ = CollectWaterManager_LevelUp::Instance();
    // The amount is shown on the HUD unless the level gave the money a text of its own.
    if (MoneyManager* money = MoneyManager::Instance(); money && !money->moneyText) money->moneyText = GetText("Money");
    RefreshTexts();
    ShowPlatformElements();
    ShowColdGauge(true);
    if (!IsMobile()) return;
    if (engine::ui::Image* water = GetImage("TotalWater")) {
        engine::ui::RectTransform* rect = water->rectTransform();
        rect->anchorMin = {0, 0};
        rect->anchorMax = {0, 0};
        // The desktop layout hangs the gauge from its top-left corner; at the bottom edge it must
        // stand on its bottom-left one, or most of it falls off the screen.
        rect->pivot = {0, 0};
        rect->anchoredPosition = _totalWaterMobilePos;
        water->SetEnabled(true);
    }
    const std::pair<const char*, void (Panel_Main::*)()> clicks[] = {{"Setting", &Panel_Main::OnClickSetting},
                                                                     {"Interactive", &Panel_Main::OnClickInteractive},
                                                                     {"BreakFreeze", &Panel_Main::OnClickBreakFreeze},
                                                                     {"Main", &Panel_Main::OnBackgroundClick}};
    // The init capture copies the method pointer into the listener: the table is gone when Start
    // returns, and a structured binding cannot be captured by plain name before C++20.
    for (const auto& [key, handler] : clicks)
        if (engine::ui::Button* button = GetButton(key))
            button->AddClickListener([this, h = handler] { (this->*h)(); });
}

// The prefab holds both platforms' elements; the touch ones start switched off.
void Panel_Main::ShowPlatformElements() {
    if (!IsMobile()) return;
    SetImageActive("Umbrella", false);
    SetImageActive("UmbrellaJoystick", true);
    SetImageActive("MoveJoystick", true);
    SetButtonActive("Setting", true);
}

// The cold gauge is only shown where the cold rules run.
void Panel_Main::ShowColdGauge(bool show) {
    CollectWaterManager* water = CollectWaterManager::Instance();
    SetImageActive("ColdGauge", show && water && water->haveFreezing);
}

// The game-over card takes the screen: the HUD steps aside.
void Panel_Main::OnGameOver() { gameObject()->SetActive(false); }

void Panel_Main::OnDestroy() {
    if (!listening_) return;
    EventCenter& events = EventCenter::Instance();
    events.RemoveEventListener<bool>(DEF::Event_UmbrellaDurabilityReducing, this,
                                     &Panel_Main::UmbrellaDurabilityReducing);
    events.RemoveEventListener<float>(DEF::Event_RefreshUmbrellaDurability, this,
                                      &Panel_Main::RefreshUmbrellaDurability);
    events.RemoveEventListener(DEF::Event_ArriveHome, this, &Panel_Main::OnArriveHome);
    events.RemoveEventListener(DEF::Event_LanguageChange, this, &Panel_Main::RefreshTexts);
    events.RemoveEventListener(DEF::Event_GameOver, this, &Panel_Main::OnGameOver);
}

// Runs at start and again on Event_LanguageChange, so a caption that must follow the language
// belongs in this table. The texts made in CollectLevelUp are built in code and do not pass
// through it.
void Panel_Main::RefreshTexts() {
    DatasManager* data = DatasManager::Instance();
    if (!data) return;
    const std::pair<const char*, const char*> captions[] = {{"WetLabel", "HUD_Wet"},
                                                            {"ColdLabel", "HUD_Cold"},
                                                            {"DurabilityLabel", "HUD_Durability"},
                                                            {"BreakFreeLabel", "BreakFree"}};
    for (const auto& [key, row] : captions)
        if (engine::ui::Text* text = GetText(key)) text->text = data->textData.GetText(row);
}

// ---- gauges ----

void Panel_Main::LateUpdate() {
    // Both meters write the Ponding fill, so with both present the level-up meter, shown second,
    // has the last word.
    ShowMeter();
    ShowLevelUpMeter();
    AskAhead();
}

// The game-over card is made ahead only while a run can end soon: held all the way, it would keep a
// card's pictures in memory through every dry stretch.
void Panel_Main::AskAhead() {
    if (!AskAheadPace::Due()) return;
    AskGaugesAhead();
    const CollectWaterManager* water = CollectWaterManager::Instance();
    if (!water) return;
    // Half of either capacity is the threshold: with a collectWaterAbility of 100 the card is
    // asked for from a curWater of 50 on. The cold counts just where haveFreezing is set.
    const bool nearlySoaked = water->curWater >= 0.5f * water->collectWaterAbility;
    const bool nearlyFrozen = water->haveFreezing && water->curFreezingValue >= 0.5f * water->freezingCapacity;
    if (!nearlySoaked && !nearlyFrozen) return;
    if (!gameOverAhead_) {
        const engine::ui::Canvas* canvas = gameObject()->GetComponentInParent<engine::ui::Canvas>(true);
        const float scale = canvas ? canvas->ScaleFor(engine::Screen::width(), engine::Screen::height()) : 1.f;
        gameOverAhead_.emplace(std::string(DEF::Path_UIPanelPrefab) + PanelTypeName(PanelType::Panel_GameOver), scale);
    }
    gameOverAhead_->Ask();
}

// The gauges hidden during the ride show as soon as the figure has control, and the wetness and
// cold fills as soon as it gets wet or cold: made then, each would hold up its frame by a millisecond
// or more. Other empty fills (the level-up meter's) may never show, and are left to be made if they do.
void Panel_Main::AskGaugesAhead() {
    const CollectWaterManager* water = CollectWaterManager::Instance();
    const bool cold = water && water->haveFreezing;
    std::vector<std::string> gauges{Umbrella(), "TotalWater"}, fills{"Ponding"};
    if (cold) {
        gauges.push_back("ColdGauge");
        fills.push_back("Freezing");
    }
    for (const std::string& key : gauges) {
        engine::ui::Image* gauge = GetImage(key);
        if (!gauge) continue;
        // A child also counts as hidden when something above it is switched off, so
        // activeInHierarchy is tested rather than activeSelf. Empty filled images are passed over
        // here; of those, just Ponding and, with cold, Freezing are asked for in the second loop.
        for (engine::ui::Image* image : gauge->gameObject()->GetComponentsInChildren<engine::ui::Image>(true)) {
            const bool empty = image->type == engine::ui::Image::Type::Filled && image->fillAmount <= 0;
            const bool hidden = !image->gameObject()->activeInHierarchy() || !image->enabled();
            if (hidden && !empty) image->AskAhead();
        }
    }
    for (const std::string& key : fills)
        if (engine::ui::Image* fill = GetImage(key); fill && fill->fillAmount <= 0) fill->AskAhead();
}

void Panel_Main::ShowMeter() {
    CollectWaterManager* meter = meter_.get();
    if (!meter) return;
    // Armour and cracks are shown before the super armour test: the step to Using has to reach
    // UsingSuperArmor, which empties the gauge once, and the return then keeps OnGettingWet from
    // filling it again. Below the test, that step could be missed.
    ShowArmor(meter->armorState);
    ShowBreakLevel(meter->curBreakFreezingLevel);
    // While the armour is on, the emptied gauge stays empty.
    if (meter->InSuperArmor()) return;
    OnSpeedDown(meter->curFreezeLevel);
    OnGettingWet(meter->curWater, meter->collectWaterAbility, meter->curFreezingValue, meter->freezingCapacity);
}

void Panel_Main::ShowArmor(::ArmorState state) {
    if (state == shownArmor_) return;
    shownArmor_ = state;
    if (state == ::ArmorState::Get) GetSuperArmor();
    else if (state == ::ArmorState::Using) UsingSuperArmor();
}

// Breaking free clears the meter's crack level in the same press that reaches the last crack.
void Panel_Main::ShowBreakLevel(int breakLevel) {
    if (breakLevel == shownBreakLevel_) return;
    // The level drops below zero on breaking free, so the last crack may not be seen as a value of
    // its own. A change from 1 to -1 is passed on as 2, which hides both cracks; a raw -1 would
    // match no branch in BreakFreezing and leave them on screen.
    const bool brokenFree = breakLevel < 0;
    shownBreakLevel_ = breakLevel;
    BreakFreezing(brokenFree ? 2 : breakLevel);
}

void Panel_Main::ShowLevelUpMeter() {
    CollectWaterManager_LevelUp* meter = levelUpMeter_.get();
    if (!meter) return;
    OnGettingWet_LevelUp(meter->curWater, meter->Capacity(), meter->curCollectWater, meter->NextNeed());
    if (meter->level == shownLevelUp_) return;
    shownLevelUp_ = meter->level;
    CollectLevelUp(meter->level, meter->Capacity(), meter->NextNeed());
}

void Panel_Main::OnGettingWet(float curWater, float collectWaterAbility, float curFreezingValue,
                              float freezingCapacity) {
    // The fill is a plain ratio, 30 of 120 giving 0.25, so both capacities must be above zero. The
    // screen frost follows the cold ratio even where the Freezing gauge is left alone.
    if (engine::ui::Image* ponding = GetImage("Ponding")) ponding->fillAmount = curWater / collectWaterAbility;
    CollectWaterManager* water = CollectWaterManager::Instance();
    if (water && water->haveFreezing)
        if (engine::ui::Image* freezing = GetImage("Freezing"))
            freezing->fillAmount = curFreezingValue / freezingCapacity;
    ScreenFreezing(curFreezingValue / freezingCapacity);
}

void Panel_Main::ScreenFreezing(float radio) {
    engine::ui::Image* overlay = GetImage("ScreenFreezing");
    if (!overlay) return;
    // The overlay shrinks towards the middle as the cold grows: a ratio of 0 gives scale 2.5, 0.5
    // gives 1.85 and 1 gives 1.2. The ratio is capped at 1, so 1.2 is the smallest scale, and a
    // negative ratio counts as no frost.
    const float scale = radio < 0 ? 2.5f : 2.5f - 1.3f * std::min(radio, 1.0f);
    overlay->transform()->SetLocalScale({scale, scale});
    // Without frost its clear middle covers the whole screen: nothing shows, so nothing is drawn and
    // its screen-sized picture is never made.
    const bool frosted = scale < 2.5f;
    if (overlay->enabled() != frosted) overlay->SetEnabled(frosted);
    // In a cold street the frost is made ahead: made as it shows, it would hold up that frame.
    CollectWaterManager* water = CollectWaterManager::Instance();
    if (water && water->haveFreezing && AskAheadPace::Due())
        if (auto* frost = dynamic_cast<FrostImage*>(overlay)) frost->AskPiecesAhead();
}

void Panel_Main::OnSpeedDown(int freezingLevel) {
    engine::ui::Image* speed = GetImage(Speed());
    // Level 0 or below hides the sign and stops; level 1 sizes its mark at 0.4 and higher levels
    // at 0.62.
    if (speed) SetActiveIfChanged(speed->gameObject(), freezingLevel > 0);
    if (freezingLevel <= 0) return;
    if (engine::ui::Image* mark = GetImage(SpeedDown())) {
        const float scale = freezingLevel == 1 ? 0.4f : 0.62f;
        mark->transform()->SetLocalScale({scale, scale});
    }
}

void Panel_Main::BreakFreezing(int breakLevel) {
    if (breakLevel == 0 || breakLevel == 1) {
        SetImageActive("FreezingBreak" + std::to_string(breakLevel), true);
    } else if (breakLevel >= 2) {
        SetImageActive("FreezingBreak0", false);
        SetImageActive("FreezingBreak1", false);
    }
}

void Panel_Main::GetSuperArmor() { SetImageActive("UsingIcon", true); }

void Panel_Main::UsingSuperArmor() {
    engine::ui::Image* armor = GetImage("SuperArmor");
    if (armor) {
        // A tween still running on this image could write to it after the fill has been emptied,
        // so it is stopped first.
        engine::TweenManager::Kill(armor, false);
        armor->fillAmount = 0;
    }
    if (engine::ui::Image* ponding = GetImage("Ponding")) ponding->fillAmount = 0;
    SetImageActive("UsingIcon", false);
}

void Panel_Main::OnGettingWet_LevelUp(float curWater, float collectwaterTotal, float curCollectWater,
                                      float needwaterTotal) {
    if (engine::ui::Image* ponding = GetImage("Ponding")) ponding->fillAmount = curWater / collectwaterTotal;
    if (engine::ui::Image* level = GetImage("TotalWaterLevel")) level->fillAmount = curCollectWater / needwaterTotal;
}

void Panel_Main::CollectLevelUp(int level, float waterVolume, float needWaterVolume) {
    // At level 2 with a capacity of 12.5 and a need of 20 the two texts read "Lv.2 12.5L" and
    // "Next Lv Need20L".
    if (engine::ui::Text* volume = GetText("VolumeNumber"))
        volume->text = "Lv." + std::to_string(level) + " " + FloatText(waterVolume) + "L";
    if (engine::ui::Text* need = GetText("NeedVolumeNumber"))
        need->text = "Next Lv Need" + FloatText(needWaterVolume) + "L";
}

// ---- umbrella ----

void Panel_Main::RefreshUmbrellaDurability(float value) {
    // The event's value goes in as the fill itself, so the sender has to pass a fraction from 0 to
    // 1 and not a raw durability.
    if (engine::ui::Image* fill = GetImage(UmbrellaDurability())) fill->fillAmount = value;
}

void Panel_Main::UmbrellaDurabilityReducing(bool isReducing) {
    if (engine::ui::Image* light = GetImage(UmbrellaLight())) SetActiveIfChanged(light->gameObject(), isReducing);
}

void Panel_Main::OnArriveHome() {
    SetImageActive("SuperArmor", false);
    SetImageActive(Umbrella(), false);
    SetButtonActive("Interactive", false);
    if (IsMobile()) return;
    SetImageActive("TotalWater", false);
    ShowColdGauge(false);
}

// ---- visibility ----

void Panel_Main::SetImageEnabled(const std::string& key, bool enabled) const {
    // Switches the image component alone; the object and its children stay active. That is how
    // Fade can take away the gauge's background and keep its contents.
    if (engine::ui::Image* image = GetImage(key)) image->SetEnabled(enabled);
}

// True hides the HUD, false brings it back. The general rule comes first and the exceptions after
// it, so later lines overrule earlier ones: the shop takes the umbrella away on phones, level 3
// adds the speed sign and Rotate, and a bench can put the gauge back. Hiding on a phone, seated on
// a bench in level 3, switches TotalWater off, then on again without its background at
// _totalWaterMobileWithoutBgPos, and leaves Rotate visible.
void Panel_Main::Fade(bool isFade) {
    const bool show = !isFade;
    const bool mobile = IsMobile();
    engine::ui::Image* water = GetImage("TotalWater");
    SetImageActive(Umbrella(), show);
    SetImageActive("TotalWater", show);
    // A seat takes the gauge's background away; showing the HUD again gives it back on every device.
    if (water) water->SetEnabled(show);
    ShowColdGauge(show);
    SetImageEnabled("TotalWaterJoystickArrowRight", show);
    SetImageEnabled("TotalWaterJoystickArrowLeft", show);
    if (mobile) {
        if (water && !show) water->rectTransform()->anchoredPosition = _totalWaterMobilePos;
        SetButtonActive("Setting", show);
        if (PlayerIn(PlayerState::InShop)) SetImageActive(Umbrella(), false);
    }
    const int level = StoredLevel();
    if (level == 3) {
        CollectWaterManager* manager = CollectWaterManager::Instance();
        if (!manager) return;
        SetImageActive(Speed(), show && manager->curFreezeLevel > 0);
        if (mobile && !PlayerIn(PlayerState::InShop)) SetButtonActive("Rotate", show);
    }
    if (PlayerIn(PlayerState::OnBench)) {
        // Umbrella is also a method of this class and hides the type's name, hence the leading ::
        // on the type. On the bench the gauge stays in view unless an umbrella can protect the
        // figure; level 3 keeps it in view in either case.
        PlayerController* player = PlayerController::Instance();
        ::Umbrella* umbrella = player ? player->umbrella() : nullptr;
        if (level == 3 || !umbrella || !umbrella->CanProtect(false)) {
            SetImageActive("TotalWater", true);
            if (water) water->SetEnabled(false);
            SetImageEnabled("TotalWaterJoystickArrowRight", false);
            SetImageEnabled("TotalWaterJoystickArrowLeft", false);
            if (mobile && water) water->rectTransform()->anchoredPosition = _totalWaterMobileWithoutBgPos;
        }
        if (mobile && level == 3) SetButtonActive("Rotate", true);
    }
    // Has to come last: it reads whether Rotate is active, which the branches above have just
    // settled.
    PlaceInteractiveButton();
}

void Panel_Main::PlaceInteractiveButton() {
    engine::ui::Button* interactive = GetButton("Interactive");
    if (!interactive) return;
    engine::ui::Button* rotate = GetButton("Rotate");
    const bool raised = rotate && rotate->gameObject()->activeSelf();
    auto* rect = interactive->gameObject()->GetComponent<engine::ui::RectTransform>();
    if (rect) rect->anchoredPosition = raised ? _interactiveButtonUpPos : _interactiveButtonPos;
}

void Panel_Main::FadeAllWithTime(float time) {
    // Each image gets a tween on its own colour, so they can start from different alphas and still
    // reach 0 together. The objects stay active and are just transparent.
    for (auto& [key, ref] : Images) {
        engine::ui::Image* image = ref.get();
        if (!image) continue;
        engine::Tweens::Fade([image] { return image->color; }, [image](engine::Color c) { image->color = c; }, 0, time)
            ->SetTarget(image);
    }
}

// ---- interaction (phones) ----

const char* Panel_Main::InteractiveTypeName(InteractiveType type) {
    // Indexed by the numeric value of InteractiveType, so the order has to follow the enum, and
    // the bound of 8 has to grow with the array. The names double as image keys in
    // ShowInteractiveButton.
    static const char* const names[] = {"Null", "Check", "Door", "Sleep", "Talk", "Sit", "Stand", "Break"};
    const int index = static_cast<int>(type);
    return index >= 0 && index < 8 ? names[index] : "";
}

void Panel_Main::ShowInteractiveButton(InteractiveIcon* icon, InteractiveType type) {
    // The previous label goes off before the new one comes on, or two would show at once; with the
    // same type twice in a row, this order leaves it on.
    if (_interactiveType != InteractiveType::Null) SetImageActive(InteractiveTypeName(_interactiveType), false);
    _interactiveIcon = icon;
    _interactiveType = type;
    SetImageActive(InteractiveTypeName(type), true);
    PlaceInteractiveButton();
    SetButtonActive("Interactive", true);
}

void Panel_Main::HideInteractiveButton(InteractiveIcon* icon) {
    // An icon can take down just its own button. If icon A shows, then B, a late hide from A
    // changes nothing, as _interactiveIcon is B by then. Null hides the button whoever owns it.
    if (icon == nullptr || icon == _interactiveIcon.get()) SetButtonActive("Interactive", false);
}

void Panel_Main::ShowBreakFreezeButton(bool isShow) { SetButtonActive("BreakFreeze", isShow); }

void Panel_Main::UmbrellaForwardGuide(bool isTrue) {
    // The guide runs one way: a call with true starts it and sets _isGuide, a later one with false
    // ends it and sets _guided, after which calls return here. A false before the first true does
    // nothing. _isGuide is set even without a joystick, so the sequence completes all the same.
    if (_guided) return;
    engine::ui::Image* gauge = GetImage("UmbrellaJoystick");
    VirtualJoystick_Umbrella* joystick =
        gauge ? gauge->gameObject()->GetComponent<VirtualJoystick_Umbrella>() : nullptr;
    if (isTrue) {
        _isGuide = true;
        if (!joystick) return;
        joystick->ForwardGuide(true);
        // Held as a Ref and tested when the timer fires, because the joystick may be gone 7
        // seconds later.
        engine::Ref<VirtualJoystick_Umbrella> held = joystick;
        engine::Timer::After(
            7,
            [held] {
                if (held) held->ForwardGuide(false);
            },
            false, this);
    } else if (_isGuide) {
        if (joystick) joystick->ForwardGuide(false);
        _guided = true;
    }
}

// ---- buttons ----

void Panel_Main::OpenBag(engine::GameObject*) {
    UIManager* ui = UIManager::Instance();
    // The button gives way to BagOpen just when the panel did open; on a failure the player keeps
    // the button.
    if (!ui || !ui->OpenPanel(PanelType::Panel_Bag)) return;
    SetButtonActive("Bag", false);
    SetImageActive("BagOpen", true);
}

void Panel_Main::OpenPurchaseList(engine::GameObject*) {
    if (UIManager* ui = UIManager::Instance()) ui->OpenPanel(PanelType::Panel_PurchaseList);
}

void Panel_Main::OnClickSetting() {
    if (UIManager* ui = UIManager::Instance()) ui->OpenPanel(PanelType::Panel_SettingMobile);
}

void Panel_Main::OnClickInteractive() {
    if (InputManager* input = InputManager::Instance()) input->OnMobileInteractiveButtonClick();
    // The press goes to the input first. OpenPanel then serves to get hold of the prompt, which is
    // closed at once.
    if (UIManager* ui = UIManager::Instance())
        if (Panel* prompt = ui->OpenPanel(PanelType::Panel_Interactive)) prompt->Close(nullptr);
    SetButtonActive("Interactive", false);
}

void Panel_Main::OnClickBreakFreeze() {
    if (InputManager* input = InputManager::Instance()) input->OnMobileInteractiveButtonClick();
}

void Panel_Main::OnBackgroundClick() { EventCenter::Instance().EventTrigger(DEF::Event_UIClickMask); }

// ---- display utilities ----

void Panel_Main::ShakeUI(const std::string& imageName) {
    if (engine::ui::Image* image = GetImage(imageName))
        engine::Tweens::ShakeScale(image->transform(), 10, 0.1f, 1, 90, true);
}

void Panel_Main::ChangeUIScale(const std::string& imageName, float scale) {
    if (engine::ui::Image* image = GetImage(imageName)) image->transform()->SetLocalScale({scale, scale});
}

void Panel_Main::TriggerUI(const std::string& imageName, float time) {
    engine::ui::Image* image = GetImage(imageName);
    // An image already on is left alone, so a second trigger during the wait neither extends the
    // time nor starts another timer, and an image that something else switched on is not switched
    // off from here.
    if (!image || image->gameObject()->activeSelf()) return;
    image->gameObject()->SetActive(true);
    engine::Ref<engine::GameObject> shown = image->gameObject();
    engine::Timer::After(
        time,
        [shown] {
            if (shown) shown->SetActive(false);
        },
        false, this);
}

void Panel_Main::ChangeUIActive(const std::string& imageName, bool active) {
    if (engine::ui::Image* image = GetImage(imageName)) SetActiveIfChanged(image->gameObject(), active);
}

void Panel_Main::BackgroundShow(bool isShow) { SetImageEnabled("Main", isShow); }
