/*
 * Turns the figure's trigger contacts into soaking flags, sounds, umbrella wear and events.
 * OnTriggerStay2D sorts each contact by tag and hands it to a Stay helper, which updates the state
 * and says whether the durability event should go out; OnTriggerExit2D undoes that state.
 * curVehicle and the hydrant manager's curFireHydrant carry the current hazard between these calls
 * and the protection queries. Awake also gives the hydrant and vehicle managers callbacks, through
 * which they ask about the figure.
 */
#include "game/player/PlayerCollision.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/time/Time.h"
#include "game/audio/AudioManager.h"
#include "game/core/DEF.h"
#include "game/core/EventCenter.h"
#include "game/hazards/Car.h"
#include "game/hazards/FireHydrant.h"
#include "game/hazards/FireHydrantManager.h"
#include "game/hazards/FireHydrant_Water.h"
#include "game/hazards/VehicleManager.h"
#include "game/player/Ice.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerStateManager.h"
#include "game/player/Umbrella.h"

HOMEWARD_COMPONENT(PlayerCollision);

namespace {
// Switches the figure to an umbrella pushed forward against a hydrant's jet.
constexpr const char* kUmbrellaHorFor = "UmbrellaHorFor";
// The tip counts as at the hydrant within this distance, and as away beyond it.
constexpr float kHorForOn = 1.0f;
// The gap between the two distances keeps the pose from flickering when the tip hovers near the
// limit.
constexpr float kHorForOff = 1.3f;

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }
bool IsTruck(const Car* car) { return car && Contains(car->gameObject()->name, "Truck"); }
// Without a state manager the figure counts as Normal.
PlayerState CurrentPlayerState() {
    PlayerStateManager* states = PlayerStateManager::Require();
    return states ? states->state : PlayerState::Normal;
}
FireHydrant* CurrentFireHydrant() {
    FireHydrantManager* hydrants = FireHydrantManager::Require();
    return hydrants ? hydrants->curFireHydrant.get() : nullptr;
}
}  // namespace

void PlayerCollision::Reflect(engine::FieldVisitor& v) {
    v.Field("isRiver", isRiver);
    engine::ReflectRef(v, "umbrella", umbrella, "Umbrella");
}

void PlayerCollision::Awake() {
    // The same component serves both kinds of level: isRiver decides which tag marks a vehicle's
    // splash area.
    colliderTag = isRiver ? DEF::Car : DEF::Spray;
    splashingTag = "HorSpray";
    fireHydrantTag = "FireHydrant";
    iceTag = "Ice";
    if (engine::Transform* right = transform()->Find("Render/Paper_Body/RightCollisionPos"))
        rightCollisionPos = right->gameObject();
    if (engine::Transform* left = transform()->Find("Render/Paper_Body/LeftCollisionPos"))
        leftCollisionPos = left->gameObject();
    TellHazards();
}

// The hazards stand below the figure and cannot look it up: it hands them what they ask of it. This
// happens on creation because a restart at a checkpoint asks for the section before the first frame.
void PlayerCollision::TellHazards() {
    // The callbacks can outlive the figure, so they hold a Ref and test it on each call instead of
    // keeping a bare this.
    const engine::Ref<PlayerCollision> self = this;
    if (FireHydrantManager* hydrants = FireHydrantManager::Instance()) {
        hydrants->figure = gameObject();
        hydrants->umbrellaBlocks = [self] { return self && self->fireHydantProtected(); };
        hydrants->umbrellaTop = [self] {
            return self && self->umbrella ? self->umbrella->GetTopPosition() : engine::Vec2{};
        };
        hydrants->contactPoint = [self](const FireHydrant_Water* w) {
            return self ? self->GetCollisionPos(w) : engine::Vec2{};
        };
    }
    if (VehicleManager* vehicles = VehicleManager::Instance()) {
        // Nothing is captured here: the player is looked up at call time, so the order of creation
        // does not matter.
        vehicles->figureAreaPart = [] {
            PlayerController* player = PlayerController::Require();
            return player ? player->AreaPart() : AreaPart::Part0;
        };
        vehicles->figureInShop = [] {
            PlayerStateManager* states = PlayerStateManager::Instance();
            return states && states->CheckState(PlayerState::InShop);
        };
    }
}

bool PlayerCollision::GetHaveProtect() const {
    // On a bench a worn-out umbrella means no protection, even with inDoor set.
    if (CurrentPlayerState() == PlayerState::OnBench && umbrella->currentDurability <= 0) return false;
    return inDoor;
}

// Not a plain query: when the umbrella does the protecting, each call wears it down by the
// vehicle's reduceDurability. Being indoors is tested first and costs no durability. The umbrella
// counts only when held forward, with durability left and a current vehicle.
bool PlayerCollision::HavingProtect() {
    if (inDoor) {
        inSplashing = false;
        hadProtect = true;
        return true;
    }
    PlayerController* player = PlayerController::Require();
    if (player && player->umbrellaState() == UmbrellaState::Forward && umbrella->currentDurability > 0 && curVehicle) {
        umbrella->ReduceDurability(curVehicle->reduceDurability);
        hadProtect = true;
        return true;
    }
    return false;
}

// Protects when the umbrella points from the figure towards the hydrant, judged on x alone, and
// sets the pushed-forward pose on the way. Unlike HavingProtect it takes no durability.
bool PlayerCollision::HavingProtectFireHydrant(engine::GameObject* obstacle) {
    if (umbrella->currentDurability <= 0) return false;
    const float p = transform()->position().x;
    const float h = obstacle->transform()->position().x;
    const float u = umbrella->GetTopPosition().x;
    PlayerController* player = PlayerController::Require();
    engine::Animator* animator = player ? player->PlayerAnimator() : nullptr;
    if (!animator) return false;
    const UmbrellaDirection direction =
        umbrella->GetDirection(player->umbrellaState(), player->transform()->position().x);
    // With the hydrant at x 10 and the figure to its left, the pose switches on once the tip
    // passes 9.0 and off once it falls below 8.7. In between it keeps its last value. The next
    // branch mirrors this for a figure on the right.
    if (p < h && direction == UmbrellaDirection::Right) {
        if (u > h - kHorForOn) animator->SetBool(kUmbrellaHorFor, true);
        else if (u < h - kHorForOff) animator->SetBool(kUmbrellaHorFor, false);
        return true;
    }
    if (p > h && direction == UmbrellaDirection::Left) {
        if (u < h + kHorForOn) animator->SetBool(kUmbrellaHorFor, true);
        else if (u > h + kHorForOff) animator->SetBool(kUmbrellaHorFor, false);
        return true;
    }
    // The umbrella points away, or the figure stands exactly at the hydrant's x.
    animator->SetBool(kUmbrellaHorFor, false);
    return false;
}

bool PlayerCollision::fireHydantProtected() {
    FireHydrant* hydrant = CurrentFireHydrant();
    return hydrant ? HavingProtectFireHydrant(hydrant->gameObject()) : false;
}

bool PlayerCollision::BehindFireHydrant() const {
    FireHydrant* hydrant = CurrentFireHydrant();
    return hydrant ? hydrant->CheckEdge() : false;
}

// Picks the body point the water hits from the stream direction and the facing. For a Left stream,
// a figure with negative flip uses the left point and one with positive flip the right; for other
// directions the choice is reversed. Without a player the flip counts as 1.
engine::Vec2 PlayerCollision::GetCollisionPos(const FireHydrant_Water* obstacle) const {
    PlayerController* player = PlayerController::Require();
    const float flip = player ? player->Flip() : 1.0f;
    const bool streamFromLeft = obstacle->direction() == FireHydrantDirection::Left;
    const bool facesLeft = flip < 0;
    const bool useLeft = streamFromLeft ? facesLeft : flip > 0;
    const engine::GameObject* point = useLeft ? leftCollisionPos.get() : rightCollisionPos.get();
    return point->transform()->position();
}

void PlayerCollision::CheckAudio(bool isPlay, bool haveProtect) {
    if (AudioManager* audio = AudioManager::Require()) audio->Splashing(isPlay, haveProtect);
}

void PlayerCollision::CheckAudioParticle(bool isPlay, bool haveProtect) {
    if (AudioManager* audio = AudioManager::Require()) audio->SplashingParticle(isPlay, haveProtect);
}

void PlayerCollision::OnTriggerEnter2D(engine::Collider2D* other) {
    const std::string& tag = other->gameObject()->tag;
    // The ending callbacks may be unset, in which case touching the marker does nothing.
    if (tag == DEF::Finish && onStartEnding) onStartEnding();
    else if (tag == DEF::Final && onFinishEnding) onFinishEnding();
}

void PlayerCollision::OnTriggerStay2D(engine::Collider2D* other) {
    engine::GameObject* area = other->gameObject();
    const std::string& tag = area->tag;
    if (tag != colliderTag && tag != splashingTag && tag != DEF::Finish && tag != fireHydrantTag && tag != iceTag)
        return;
    // The event's payload: it turns true only when a vehicle splash is blocked while the figure is
    // in the Normal state.
    bool e = false;
    if (tag == colliderTag) {
        // A helper returning false has dealt with the contact completely, so no durability event
        // follows.
        if (!StayVehicleSplash(other, e)) return;
    } else if (tag == splashingTag) {
        if (!StayHydrantSpray(other)) return;
    } else if (tag == fireHydrantTag) {
        if (FireHydrantManager* hydrants = FireHydrantManager::Require())
            hydrants->curFireHydrant = area->GetComponentInParent<FireHydrant>();
    } else if (area->name != DEF::Finish && tag == iceTag) {
        if (!StayIce(other)) return;
    }
    if (IsNewThisFrame(other, e)) EventCenter::Instance().EventTrigger<bool>(DEF::Event_UmbrellaDurabilityReducing, e);
}

// Limits the event to one per area and frame unless the value changes. If an area reports false
// twice in frame 100, only the first goes out; a later true in that frame goes out too. Frame 101
// starts with an empty list, so a lasting contact is told again every frame.
bool PlayerCollision::IsNewThisFrame(const engine::Collider2D* other, bool e) {
    const long long frame = engine::Time::frameCount();
    if (frame != stayFrame_) {
        stayFrame_ = frame;
        stayedAreas_.clear();
    }
    auto told =
        std::find_if(stayedAreas_.begin(), stayedAreas_.end(), [other](const auto& a) { return a.first == other; });
    if (told == stayedAreas_.end()) {
        stayedAreas_.emplace_back(other, e);
        return true;
    }
    if (told->second == e) return false;
    told->second = e;
    return true;
}

bool PlayerCollision::StayVehicleSplash(engine::Collider2D* other, bool& e) {
    engine::GameObject* area = other->gameObject();
    if (!curVehicle || curVehicle->gameObject() != area) {
        curVehicle = area->GetComponentInParent<Car>();
        // A newly found vehicle starts without a record of having been blocked.
        hadProtect = false;
    }
    // Trucks skip the protection test: each contact wears the umbrella whatever its pose, and
    // starts the animation callback.
    if (IsTruck(curVehicle.get())) {
        if (AudioManager* audio = AudioManager::Require()) audio->Splashing(true);
        umbrella->ReduceDurability(curVehicle->reduceDurability);
        if (onStartAnim) onStartAnim();
        return false;
    }
    // Tested before HavingProtect, because that call would spend durability on a splash the
    // hydrant already keeps off.
    if (BehindFireHydrant()) {
        inSplashing = false;
        return false;
    }
    if (HavingProtect()) {
        // In other states a blocked splash leaves the sound and the payload alone.
        if (CurrentPlayerState() == PlayerState::Normal) {
            e = static_cast<bool>(curVehicle);
            CheckAudio(true, true);
            inSplashing = false;
        }
    } else {
        CheckAudio(true, false);
        inSplashing = true;
    }
    return true;
}

bool PlayerCollision::StayHydrantSpray(engine::Collider2D* other) {
    if (inDoor) return false;
    engine::GameObject* area = other->gameObject();
    FireHydrant* hydrant = area->GetComponentInParent<FireHydrant>();
    // Must come before fireHydantProtected, which reads the current hydrant back from the manager.
    if (FireHydrantManager* hydrants = FireHydrantManager::Require()) hydrants->curFireHydrant = hydrant;
    // Spray that the hydrant does not accept as its current water has no effect.
    if (!hydrant->GetCurWater(area->GetComponentInParent<FireHydrant_Water>())) return false;
    // At the hydrant's edge the spray does not reach the figure, so both the soaking and its sound
    // stop.
    if (hydrant->CheckEdge()) {
        inSplashing_particle = false;
        CheckAudioParticle(false, false);
        return false;
    }
    if (fireHydantProtected()) {
        // Turning the umbrella to the jet stops the soaking at once, as it does for vehicles.
        inSplashing_particle = false;
        CheckAudioParticle(true, true);
    } else {
        CheckAudioParticle(true, false);
        inSplashing_particle = true;
    }
    return true;
}

bool PlayerCollision::StayIce(engine::Collider2D* other) {
    // Indoors the contact is dropped, so the player is not told about the ice and no event is
    // sent.
    if (inDoor) return false;
    if (PlayerController* player = PlayerController::Require())
        player->OnEnterIce(other->gameObject()->GetComponentInParent<Ice>());
    return true;
}

void PlayerCollision::OnTriggerExit2D(engine::Collider2D* other) {
    engine::GameObject* area = other->gameObject();
    const std::string& tag = area->tag;
    // Section markers are recognized by name and the hazards by tag, so a marker needs none of the
    // hazard tags to set off vehicle generation.
    const bool sectionMarker = Contains(area->name, DEF::AreaPart);
    if (tag == colliderTag) {
        if (IsTruck(curVehicle.get())) {
            if (AudioManager* audio = AudioManager::Require()) audio->Splashing(false);
            return;
        }
        ExitVehicleSplash();
    } else if (tag == splashingTag) {
        if (inDoor) return;
        CheckAudioParticle(false, false);
        inSplashing_particle = false;
    } else if (tag == iceTag) {
        engine::Log::Write("OnExitIce");
        if (PlayerController* player = PlayerController::Require()) player->OnExitIce();
    }
    if (sectionMarker) EventCenter::Instance().EventTrigger(DEF::Event_VehicleGenerate);
}

// Ends the splash completely: dropping curVehicle also stops a forward umbrella from counting as
// protection until another vehicle is met. The false event goes out directly, without the
// once-per-frame filter, so listeners hear of the end even if the area was already reported in
// this frame.
void PlayerCollision::ExitVehicleSplash() {
    inSplashing = false;
    CheckAudio(false, false);
    curVehicle.reset();
    EventCenter::Instance().EventTrigger<bool>(DEF::Event_UmbrellaDurabilityReducing, false);
}
