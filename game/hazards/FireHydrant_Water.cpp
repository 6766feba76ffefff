/*
 * Switches one jet on and off in time and tells its pieces where the jet is cut. Awake works out
 * the side and prepares the pieces, Start and Update drive the animator flag, and CheckSprites,
 * called through the hydrant, hands all pieces the same blocking point.
 */
#include "game/hazards/FireHydrant_Water.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/time/Time.h"
#include "game/hazards/FireHydrantManager.h"
#include "game/hazards/FireHydrant_WaterSprite.h"

HOMEWARD_COMPONENT(FireHydrant_Water);

namespace {
constexpr const char* kStartSplash = "StartSplash";
}

void FireHydrant_Water::Reflect(engine::FieldVisitor& v) {
    v.Field("timeSpan", timeSpan);
    v.Field("duration", duration);
    v.Field("delay", delay);
}

void FireHydrant_Water::Awake() {
    animator = gameObject()->GetComponentInChildren<engine::Animator>(true);
    // Without a "Bottom" child the reference stays empty, and SetBottom and RecoverBottom do
    // nothing.
    if (engine::Transform* bottom = transform()->Find("Bottom")) buttomSplash = bottom->gameObject();
    // The side comes from the object's name alone: any name without "Left" makes a right-hand jet.
    direction_ =
        gameObject()->name.find("Left") != std::string::npos ? FireHydrantDirection::Left : FireHydrantDirection::Right;
    engine::Transform* center = transform()->Find("Center");
    const float centerX = (center ? center : transform())->position().x;
    sprites.clear();
    for (engine::SpriteRenderer* r : gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        // Only pictures with "Part" in their name are pieces of the jet that can be cut.
        if (r->gameObject()->name.find("Part") == std::string::npos) continue;
        auto* piece = r->gameObject()->GetComponent<FireHydrant_WaterSprite>();
        // The piece component is added where the scene has none, so Init below reaches every such
        // picture.
        if (!piece) piece = r->gameObject()->AddComponent<FireHydrant_WaterSprite>();
        piece->Init(direction_ == FireHydrantDirection::Left, centerX, this);
        sprites.emplace_back(piece);
    }
}

void FireHydrant_Water::Start() {
    // A negative timeSpan means a jet that never pauses: it is switched on once here and Update
    // leaves it alone.
    if (timeSpan < 0 && animator) animator->SetBool(kStartSplash, true);
}

void FireHydrant_Water::Update() {
    if (timeSpan < 0 || !animator) return;
    float dt = engine::Time::deltaTime();
    // The frame that completes the delay still returns, so the cycle's own timer begins on the
    // next one.
    if (delayTimer < delay) {
        delayTimer += dt;
        return;
    }
    timer += dt;
    // The animator flag itself is the state. With timeSpan 2 and duration 3 the jet rests for just
    // over 2 seconds, then sprays for just over 3, and the timer restarts at each switch.
    bool on = animator->GetBool(kStartSplash);
    if (on && timer > duration) {
        animator->SetBool(kStartSplash, false);
        timer = 0;
    } else if (!on && timer > timeSpan) {
        animator->SetBool(kStartSplash, true);
        timer = 0;
    }
}

void FireHydrant_Water::CheckSprites(bool haveProtect) {
    FireHydrantManager* hydrants = FireHydrantManager::Require();
    if (!hydrants) return;
    // Asked once before the loop, so all pieces are cut at the same point within a frame.
    const engine::Vec2 p = hydrants->BlockingPoint(this, haveProtect);
    for (const auto& piece : sprites)
        if (piece) piece->Check(p);
}

void FireHydrant_Water::SetBottom() {
    if (buttomSplash) buttomSplash->SetActive(false);
}

void FireHydrant_Water::RecoverBottom() {
    if (buttomSplash) buttomSplash->SetActive(true);
}
