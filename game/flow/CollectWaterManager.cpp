/*
 * Runs the wetness and cold meters frame by frame. Update adds water from ponding, splashes and
 * particles, then checks for failure and refreshes the looks, the armor, the cold and the blur.
 * The cold is a three-state machine: it grows, thaws while the umbrella twirls, or freezes the
 * figure until enough presses break the ice. Recoveries are tweens that write the same curWater
 * and curFreezingValue that Update changes. Awake hands other classes callbacks that capture this
 * object, and OnDestroy takes them back.
 */
#include "game/flow/CollectWaterManager.h"

#include <algorithm>
#include <cmath>

#include "engine/render/PostProcessVolume.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "game/achievement/SteamCustomManager.h"
#include "game/core/ArchivesManager.h"
#include "game/core/DEF.h"
#include "game/core/EventCenter.h"
#include "game/flow/GameManager.h"
#include "game/hazards/Car.h"
#include "game/input/InputManager.h"
#include "game/player/PlayerCollision.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerStateManager.h"
#include "game/world/Fire.h"

HOMEWARD_COMPONENT(CollectWaterManager);

namespace {

constexpr const char* kGlobalVolume = "Global Volume";
constexpr float kThawSpeed = 0.5f;
constexpr float kEndingRecoverTime = 3;
constexpr float kTotalWetMargin = 0.05f;
constexpr float kTotalFreezingMargin = 0.1f;
constexpr float kShopSecondsPerUnit = 2;

PlayerController* Player() { return PlayerController::Require(); }

}  // namespace

void CollectWaterManager::Reflect(engine::FieldVisitor& v) {
    v.Field("collectWaterAbility", collectWaterAbility);
    v.Field("curWater", curWater);
    v.Field("freezingCapacity", freezingCapacity);
    v.Field("curFreezingValue", curFreezingValue);
    v.Field("wetSprite", wetSprite);
    v.Field("iceSprite", iceSprite);
}

// Its own creation step: the singleton slot fills on the first read of Instance().
void CollectWaterManager::Awake() {
    // The volume is optional: without it globalVolume stays empty and UpdateWetBlur returns at
    // once.
    if (engine::GameObject* volume = engine::World::Get().Find(kGlobalVolume))
        globalVolume = volume->GetComponent<engine::PostProcessVolume>();
    int level = ArchivesManager::CurrentLevel();
    if (level == 3) haveFreezing = true;
    // Levels count from 1 and the list from 0, so level 2 takes rainRate[1], 0.25 per second. The
    // level must be 1 to 3, as the list holds three rates.
    perSecondCollectRain = rainRate[level - 1];
    // The input, the figure and the spots ask the meter about the cold; they sit below it.
    InputManager::frozenSolid = [this] { return IsFreezing(); };
    PlayerController::frozenSolid = [this] { return IsFreezing(); };
    PlayerController::gettingCold = [this] { return GettingFreezing(); };
    Fire::warming = [this](bool isOn) {
        if (isOn) {
            RecoverWater(true);
            RecoverFreezing(true);
        } else {
            StopRecoverWater();
            StopRecoverFreezing();
        }
    };
}

void CollectWaterManager::OnDestroy() {
    // The callbacks capture this object, so they are emptied before it goes; a later call would
    // reach a destroyed meter.
    InputManager::frozenSolid = nullptr;
    PlayerController::frozenSolid = nullptr;
    PlayerController::gettingCold = nullptr;
    Fire::warming = nullptr;
}

void CollectWaterManager::Update() {
    GameManager* game = GameManager::Require();
    PlayerController* player = Player();
    PlayerCollision* collision = PlayerCollision::Require();
    if (!game || !player || !collision || !game->gameControlStart || cancel) return;
    // While the armor is in use the frame ends here: no water is added, and failure, looks and
    // cold wait until its timer has run out.
    if (haveSuperArmor && armorState == ::ArmorState::Using) {
        RunArmorTimer();
        return;
    }
    float dt = engine::Time::deltaTime();
    if (player->InPonding()) {
        curWater += perSecondCollectRain * dt;
        // Takes the same amount as curWater but is not lowered by drying, so it can charge the
        // armor while the meter itself goes down.
        curCollectWater += perSecondCollectRain * dt;
    }
    if (collision->inSplashing && collision->curVehicle) {
        float rate = collision->curVehicle->preSecondAddWater;
        curWater += rate * dt;
        curCollectWater += rate * dt;
    }
    // The three sources are separate checks, so they add up: ponding at 0.25 and particles at 0.8
    // fill 1.05 per second together.
    if (collision->inSplashing_particle) {
        curWater += particleRate * dt;
        curCollectWater += particleRate * dt;
    }
    CheckGameOver();
    UpdateLooks();
    CheckArmor();
    UpdateFreezing();
    UpdateWetBlur();
}

void CollectWaterManager::CheckGameOver() {
    GameManager* game = GameManager::Require();
    // Only water strictly above the capacity fails the run. GameManager sets gameOver when it
    // hears the event, which keeps this from sending it again every frame.
    if (game && curWater > collectWaterAbility && !game->gameOver)
        EventCenter::Instance().EventTrigger(DEF::Event_GameOver);
}

int CollectWaterManager::LevelBelow(float ratio) const {
    // Scans from the highest threshold down, so the first hit is the highest level reached. With
    // the default wetLevel a ratio of 0.5 misses 0.7 but passes 0.25, giving 1; a ratio of 0 gives
    // 0, because the lowest threshold is -0.1.
    for (int i = static_cast<int>(wetLevel.size()) - 1; i >= 0; --i)
        if (wetLevel[i] < ratio) return i;
    return -1;
}

void CollectWaterManager::UpdateLooks() {
    PlayerController* player = Player();
    if (!player) return;
    float ratio = curWater / collectWaterAbility;
    player->ChangePlayerWet(ratio);
    player->ChangePlayerFreezing(curFreezingValue / freezingCapacity);
    int index = LevelBelow(ratio);
    // The pictures and eyes change only with the level, while the two ratios above are passed on
    // at every call.
    if (index < 0 || index == curWetLevel) return;
    curWetLevel = index;
    // The picture lists are level data and may be shorter than wetLevel; a level without an entry
    // keeps the present picture.
    if (index < static_cast<int>(wetSprite.size())) player->ChangePlayerSprite(wetSprite[index]);
    if (index < static_cast<int>(iceSprite.size())) player->ChangePlayerFreezingSprite(iceSprite[index]);
    player->ChangeEyesSprite(index > 0);
}

void CollectWaterManager::UpdateWetBlur() {
    if (!globalVolume) return;
    float base = wetLevel[1];
    // Rescales the ratio so that the blur begins at the second threshold: with 0.25, a ratio of
    // 0.7 gives 0.45 / 0.75 = 0.6, and a full meter gives 1.
    float target = (curWater / collectWaterAbility - base) / (1 - base);
    float& weight = globalVolume->weight;
    if (weight > target) {
        // Dividing by the gap makes the weight fall at a steady rate, and the clamp keeps it from
        // passing the target. With a gap of 0.4 and a frame of 0.1 s, the step is 0.2 and the
        // weight drops by 0.08. A rising weight jumps straight to its target.
        float step = std::clamp(engine::Time::deltaTime() * volumeChangeSpeed / (weight - target), 0.f, 1.f);
        weight += (target - weight) * step;
    } else {
        weight = target;
    }
}

void CollectWaterManager::CheckArmor() {
    if (!haveSuperArmor || armorState != ::ArmorState::Accumulate) return;
    // Counts dried water too: 2.5 gathered with 1 left in the meter still passes the default need
    // of 2.
    if (curCollectWater > superArmorValue) armorState = ::ArmorState::Get;
}

void CollectWaterManager::RunArmorTimer() {
    superArmorTimer += engine::Time::deltaTime();
    if (superArmorTimer < superArmorTime) return;
    armorState = ::ArmorState::Accumulate;
    if (PlayerController* player = Player()) player->SetSuperArmor(false);
    // Without this reset the next use would end on its first frame.
    superArmorTimer = 0;
}

void CollectWaterManager::OnUseSuperArmor() {
    // Update skips both steps while the armor is in use, so they are settled once here for the
    // water held at this moment.
    CheckGameOver();
    UpdateLooks();
    if (PlayerController* player = Player()) player->SetSuperArmor(true);
}

void CollectWaterManager::UpdateFreezing() {
    if (!haveFreezing) return;
    PlayerController* player = Player();
    PlayerStateManager* states = PlayerStateManager::Require();
    PlayerCollision* collision = PlayerCollision::Require();
    if (!player || !states || !collision) return;
    bool twirling = player->umbrellaState() == UmbrellaState::Rotate;
    switch (freezingState) {
        case FreezingState::Accumulate: {
            bool onBench = states->state == PlayerState::OnBench;
            // Protection stops the cold from growing, except on a bench. The return comes before
            // the twirl test, so thawing cannot start under protection either.
            if (collision->GetHaveProtect() && !onBench) return;
            if (twirling) {
                // Thawing begins on the next frame; this one neither adds nor removes cold.
                freezingState = FreezingState::Unfreezing;
                break;
            }
            curFreezingValue += freezingSpeed * engine::Time::deltaTime();
            UpdateSpeedDown();
            // With the defaults, 3 at 0.06 per second, this takes a little over 50 seconds of
            // unbroken exposure.
            if (curFreezingValue > freezingCapacity) {
                SteamCustomManager::Instance().UnlockAchievement(DEF::Achievement_TooCold);
                freezingState = FreezingState::Freezing;
                player->Freezing();
            }
            break;
        }
        case FreezingState::Freezing:
            if (InputManager* input = InputManager::Require(); input && input->GetKeyDown_Interactive(true)) {
                ++curUnfreezingClickNumber;
                WorkOnIce();
            }
            break;
        case FreezingState::Unfreezing:
            // The last step may end slightly below 0; that still counts as level 0, since the
            // lowest threshold is -0.1.
            if (curFreezingValue > 0) {
                curFreezingValue -= kThawSpeed * engine::Time::deltaTime();
                UpdateSpeedDown();
            }
            if (!twirling) freezingState = FreezingState::Accumulate;
            break;
    }
    RefreshIce();
}

void CollectWaterManager::RefreshIce() {
    if (PlayerController* player = Player()) player->IceShowing(curFreezingValue / freezingCapacity);
}

void CollectWaterManager::UpdateSpeedDown() {
    // The cold shares the thresholds of wetLevel: 1.5 of 3 is a ratio of 0.5, so level 1 and a
    // speed value of 0.8.
    int index = LevelBelow(curFreezingValue / freezingCapacity);
    // A result of -1 keeps the previous level, so the index into the speed list stays valid.
    if (index >= 0) curFreezeLevel = index;
    if (PlayerController* player = Player()) player->SetSpeedByParam(playerSpeedByfreezingLevel[curFreezeLevel]);
}

void CollectWaterManager::WorkOnIce() {
    int presses = curUnfreezingClickNumber;
    bool changed = false;
    // Looks for the highest stage whose count is exceeded. With 5, 10 and 15, press 6 reaches
    // stage 0, press 11 stage 1 and press 16 stage 2; presses in between return without another
    // BreakFreezing call.
    for (int i = static_cast<int>(breakFreezingClickNumber.size()) - 1; i >= 0; --i) {
        if (presses > breakFreezingClickNumber[i]) {
            if (curBreakFreezingLevel == i) return;
            curBreakFreezingLevel = i;
            changed = true;
            break;
        }
    }
    if (!changed && curBreakFreezingLevel < 0) return;
    if (PlayerController* player = Player()) player->BreakFreezing(curBreakFreezingLevel);
    // Stage 2 is the last index of the default list, so a list of another length needs another
    // number here.
    if (curBreakFreezingLevel == 2) ResetFreezingState();
}

void CollectWaterManager::ResetFreezingState() {
    curFreezingValue = 0;
    // The count and the stage go back together with the cold, or the next freeze would start
    // partly broken.
    curUnfreezingClickNumber = 0;
    curBreakFreezingLevel = -1;
    freezingState = FreezingState::Accumulate;
    // Must follow the zeroing above: a ratio of 0 selects level 0 and so gives back the full speed
    // of 1.0.
    UpdateSpeedDown();
}

void CollectWaterManager::KillTween(engine::TweenPtr& tween) {
    if (tween && tween->IsPlaying()) tween->Kill();
}

engine::TweenPtr CollectWaterManager::TweenWater(float end, float duration, bool withBlur) {
    engine::TweenPtr tween = engine::Tweens::To([this] { return curWater; },
                                                [this, withBlur](float value) {
                                                    curWater = value;
                                                    // After Cancel, Update returns early, so the tween
                                                    // has to refresh the looks itself.
                                                    UpdateLooks();
                                                    if (withBlur) UpdateWetBlur();
                                                },
                                                end, duration);
    tween->SetTarget(this);
    return tween;
}

void CollectWaterManager::RecoverWater(bool isShop) {
    // An older tween has to go first, or both would write curWater.
    KillTween(waterTween);
    // For 0.5 of a capacity of 1, the shop pace takes 1 second and the other pace 0.5.
    float duration = isShop ? std::abs(curWater) * kShopSecondsPerUnit : std::abs(curWater) / collectWaterAbility;
    waterTween = TweenWater(0, duration, false);
}

void CollectWaterManager::RecoverFreezing(bool isShop) {
    KillTween(freezingTween);
    // For 1.5 of a capacity of 3, this gives 3 seconds at the shop pace and 0.5 otherwise.
    float duration =
        isShop ? std::abs(curFreezingValue) * kShopSecondsPerUnit : std::abs(curFreezingValue) / freezingCapacity;
    freezingTween = engine::Tweens::To([this] { return curFreezingValue; },
                                       [this](float value) {
                                           curFreezingValue = value;
                                           UpdateSpeedDown();
                                           UpdateLooks();
                                       },
                                       0, duration);
    freezingTween->SetTarget(this);
}

void CollectWaterManager::StopRecoverWater() { KillTween(waterTween); }

void CollectWaterManager::StopRecoverFreezing() { KillTween(freezingTween); }

void CollectWaterManager::RecoverEnding() {
    KillTween(waterTween);
    StopRecoverFreezing();
    waterTween = TweenWater(0, kEndingRecoverTime, true);
    // Writes the value alone; the water tween beside it lasts as long and calls UpdateLooks, which
    // passes on the cold ratio too.
    freezingTween = engine::Tweens::To([this] { return curFreezingValue; },
                                       [this](float value) { curFreezingValue = value; }, 0, kEndingRecoverTime);
    freezingTween->SetTarget(this);
}

// Ending 0.05 below the capacity keeps the tween itself from tripping the check in CheckGameOver.
void CollectWaterManager::TotalWet(float time) { TweenWater(collectWaterAbility - kTotalWetMargin, time, true); }

void CollectWaterManager::TotalFrezzing() {
    // With a capacity of 3 this sets 2.9, very cold but still short of freezing solid.
    curFreezingValue = freezingCapacity - kTotalFreezingMargin;
    UpdateLooks();
}

void CollectWaterManager::Cancel() {
    cancel = true;
    SetEnabled(false);
}
