#pragma once
#include "engine/math/Vec2.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "game/core/UmbrellaState.h"
#include "game/player/UmbrellaDirection.h"

// The figure's umbrella: its durability, shown as the picture's opacity and reported to the HUD
// through "Event_RefreshUmbrellaDurability" on every change. It wears only while it blocks a
// vehicle splash; a broken one (durability 0 or less) shields from nothing.
//
// Expected object: the umbrella, somewhere below the figure, with a SpriteRenderer (its picture)
// and a child point "TopPosition" at the tip. The figure's prefab gives it no collider: a canopy
// collider would double the figure's trigger contacts, so `collider()` is empty there.
class Umbrella : public engine::Component {
public:
    float totalDurability = 5;
    // Not clamped: wear may take it below 0.
    float currentDurability = 0;
    // Not worn below 98 % since the last reset; lives for the whole program run.
    static inline bool brandNew = true;
    engine::Ref<engine::GameObject> topPosition;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;

    float CurrentDurability() const { return currentDurability; }
    // Sets the durability, the picture's opacity, and tells the HUD the fraction.
    void SetCurrentDurability(float value);
    engine::PolygonCollider2D* collider() const { return collider_.get(); }

    // Wears at `reduceValue` per second for this frame.
    void ReduceDurability(float reduceValue);
    // Back to full over `fadeTime` seconds (checkpoints).
    void RecoverDurability(float fadeTime);
    // Only makes the picture opaque again; the durability stays (ending).
    void RecoverDurability();
    bool CanProtect(bool checkTip = false) const;
    bool CheckDurabilityFull() const;
    void RainOnUmbrella(bool isTrue);
    engine::Vec2 GetTopPosition() const;
    // Middle for Up and Forward; otherwise the side of the figure (standing at `figureX`) the tip lies on.
    UmbrellaDirection GetDirection(UmbrellaState pose, float figureX) const;
    // Listener of "Event_FixUmbrella": full at once.
    void OnFixUmbrella();

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::PolygonCollider2D> collider_;
    engine::TweenPtr durabilityTween_;
    engine::TweenPtr colorTween_;
};
