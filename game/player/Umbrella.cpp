/*
 * Keeps one durability number and sends its changes through SetCurrentDurability, which tints the
 * picture and raises the refresh event with the fraction left. Wear lowers the number by frame
 * time; a tween or the fix event brings it back to full. The position of the tip, compared with
 * the figure's, decides which side the umbrella points to.
 */
#include "game/player/Umbrella.h"

#include "engine/log/Log.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioManager.h"
#include "game/core/DEF.h"
#include "game/core/EventCenter.h"

HOMEWARD_COMPONENT(Umbrella);

namespace {
engine::Color White(float alpha) { return engine::Color{1, 1, 1, alpha}; }
}  // namespace

void Umbrella::Reflect(engine::FieldVisitor& v) {
    v.Field("totalDurability", totalDurability);
    engine::ReflectRef(v, "topPosition", topPosition, "GameObject");
    engine::ReflectRef(v, "spriteRenderer", spriteRenderer, "SpriteRenderer");
}

void Umbrella::Awake() {
    if (!spriteRenderer) spriteRenderer = gameObject()->GetComponent<engine::SpriteRenderer>();
    if (!topPosition) {
        if (engine::Transform* top = transform()->Find("TopPosition")) topPosition = top->gameObject();
    }
    collider_ = gameObject()->GetComponent<engine::PolygonCollider2D>();
    // Comes after the renderer lookup, so that the first tint reaches the picture.
    SetCurrentDurability(totalDurability);
    EventCenter::Instance().AddEventListener(DEF::Event_FixUmbrella, this, &Umbrella::OnFixUmbrella);
}

void Umbrella::OnDestroy() {
    EventCenter::Instance().RemoveEventListener(DEF::Event_FixUmbrella, this, &Umbrella::OnFixUmbrella);
}

void Umbrella::SetCurrentDurability(float value) {
    currentDurability = value;
    // totalDurability must not be 0. With 5 in total, a value of 4 gives 0.8 as both the opacity
    // and the reported fraction.
    const float fraction = value / totalDurability;
    if (spriteRenderer) spriteRenderer->color = White(fraction);
    EventCenter::Instance().EventTrigger<float>(DEF::Event_RefreshUmbrellaDurability, fraction);
}

void Umbrella::ReduceDurability(float reduceValue) {
    const float worn = engine::Time::deltaTime() * reduceValue;
    // A frame time or rate of 0 changes nothing, so no event is raised.
    if (worn != 0) SetCurrentDurability(currentDurability - worn);
    // With 5 in total the mark is 4.9: at a rate of 1 per second, about 0.1 s of wear passes it.
    if (currentDurability / totalDurability < 0.98f) {
        brandNew = false;
        engine::Log::Write("The umbrella is Not brandNew");
    }
}

void Umbrella::RecoverDurability(float fadeTime) {
    // An earlier recovery is stopped first, or two tweens would write the same durability and
    // colour.
    if (durabilityTween_) durabilityTween_->Kill();
    if (colorTween_) colorTween_->Kill();
    // An umbrella that is already whole does not change, so the HUD hears nothing.
    durabilityTween_ = engine::Tweens::To([this] { return currentDurability; },
                                          [this](float value) {
                                              if (value != currentDurability) SetCurrentDurability(value);
                                          },
                                          totalDurability, fadeTime)
                           ->SetTarget(this);
    // The colour has a tween of its own, so the picture still fades to opaque when the durability
    // is already full and its setter is not called.
    if (!spriteRenderer) return;
    engine::SpriteRenderer* picture = spriteRenderer.get();
    colorTween_ = engine::Tweens::To([picture] { return picture->color; },
                                     [picture](engine::Color c) { picture->color = c; }, White(1), fadeTime)
                      ->SetTarget(picture);
}

void Umbrella::RecoverDurability() {
    if (spriteRenderer) spriteRenderer->color = White(1);
}

bool Umbrella::CanProtect(bool /*checkTip*/) const { return currentDurability > 0; }

// The margin is an absolute amount, not a share: with 5 in total, 4.96 counts as full and 4.9 does
// not.
bool Umbrella::CheckDurabilityFull() const { return currentDurability >= totalDurability - 0.05f; }

void Umbrella::RainOnUmbrella(bool isTrue) {
    if (AudioManager* audio = AudioManager::Instance()) audio->RainingOnUmbrella(isTrue);
}

engine::Vec2 Umbrella::GetTopPosition() const {
    // Without a tip object the umbrella's own position stands in for it.
    return topPosition ? topPosition->transform()->position() : transform()->position();
}

UmbrellaDirection Umbrella::GetDirection(UmbrellaState pose, float figureX) const {
    if (pose == UmbrellaState::Up || pose == UmbrellaState::Forward) return UmbrellaDirection::Middle;
    // A tip at x 3.2 over a figure at 3 gives 0.2, so Right; a tip exactly above the figure gives
    // 0 and counts as Left.
    const float side = GetTopPosition().x - figureX;
    return side > 0 ? UmbrellaDirection::Right : UmbrellaDirection::Left;
}

void Umbrella::OnFixUmbrella() {
    SetCurrentDurability(totalDurability);
    if (spriteRenderer) spriteRenderer->color = White(1);
}
