#include "game/player/PlayerLooksAhead.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

namespace {

// Every picture the clip keys onto a sprite renderer under the animator.
void AskClip(engine::Animator& animator, const engine::AnimationClip* clip) {
    if (!clip) return;
    for (const engine::AnimationCurve& curve : clip->curves()) {
        if (curve.property != engine::CurveProperty::Field || curve.component != "SpriteRenderer" ||
            curve.field != "sprite")
            continue;
        engine::Transform* target = curve.path.empty() ? animator.transform() : animator.transform()->Find(curve.path);
        auto* renderer = target ? target->gameObject()->GetComponent<engine::SpriteRenderer>() : nullptr;
        if (!renderer) continue;
        for (const engine::Keyframe& key : curve.keys) renderer->AskAhead(key.text);
    }
}

// Parts switched off under the figure (sitting, the ice block, the game-over poses) show only long
// after the ride: made now, they would wait unasked until let go again (2 MB of a level's start).
bool SwitchedOn(const engine::Transform* part, const engine::Transform* render) {
    for (const engine::Transform* t = part; t && t != render; t = t->parent())
        if (!t->gameObject()->activeSelf()) return false;
    return true;
}

}  // namespace

void PlayerLooksAhead::Ask(engine::Animator& animator, engine::GameObject& render) {
    for (engine::SpriteRenderer* part : render.GetComponentsInChildren<engine::SpriteRenderer>(true))
        if (SwitchedOn(part->transform(), render.transform())) part->AskAhead(part->sprite);
    if (animator.controllerPath().empty()) return;
    // Each layer's first state and the states it can go on to (the walk, once the figure has control).
    for (const engine::AnimatorLayer& layer : engine::AnimatorController::Load(animator.controllerPath())->layers()) {
        if (layer.states.empty()) continue;
        const engine::AnimatorState& first = layer.states[static_cast<size_t>(layer.defaultState)];
        AskClip(animator, first.clip.get());
        for (const engine::AnimatorTransition& t : first.transitions)
            AskClip(animator, layer.states[static_cast<size_t>(t.to)].clip.get());
    }
}
