/*
 * Builds tweens out of two closures, one that reads the start state and one that writes the value
 * for an eased fraction. Both share a small heap object, a Span or a resting value, which the
 * first fills when the tween starts and the second reads at every step. Play joins them into a
 * Tweener, sets the target and hands it to TweenManager. The transform factories differ mainly in
 * the accessors they pass on, and the shakes add offsets from a ShakePath to the resting value.
 */
#include "engine/tween/Tweens.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/ShakePath.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweener.h"

namespace engine {
namespace {

// There is no clamp, so curves that overshoot pass the end: from 0 to 10, a fraction of 1.1 gives
// 11.
float Lerp(float a, float b, float t) { return a + (b - a) * t; }

// Alpha is added too, so a relative colour end that should keep the opacity needs an alpha of 0.
Color Plus(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }

TweenPtr Play(float duration, Tweener::StartupHook startup, Tweener::ApplyHook apply, Object* target) {
    auto tween = std::make_shared<Tweener>(duration, std::move(startup), std::move(apply));
    if (target) tween->SetTarget(target);
    // The tween joins the list before the caller has chained its settings. No step runs here, so
    // they still take effect before Startup.
    TweenManager::Add(tween);
    return tween;
}

// Start and end of a tween that reads its start value; filled in when the tween starts.
template <class T>
struct Span {
    T from{};
    T to{};
};

TweenPtr Vec2Getter(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 end, float duration,
                    Object* target) {
    // Shared because the two closures are stored as separate std::function objects and must see
    // the same span, which lives as long as either of them.
    auto span = std::make_shared<Span<Vec2>>();
    return Play(
        duration,
        [span, getter, end](bool relative) {
            span->from = getter();
            span->to = relative ? span->from + end : end;
        },
        [span, setter](float k) { setter(Vec2::Lerp(span->from, span->to, k)); }, target);
}

// Each step writes the resting value plus an offset, never the current value plus an offset, so
// the offsets do not pile up. The relative flag is ignored, as there is no end value for it to act
// on.
TweenPtr Shake(Transform* transform, float duration, Vec2 strength, int vibrato, float randomness, bool fadeOut,
               std::function<Vec2()> getter, std::function<void(Vec2)> setter) {
    auto rest = std::make_shared<Vec2>();
    auto path = std::make_shared<ShakePath>(duration, strength, vibrato, randomness, fadeOut);
    TweenPtr tween = Play(
        duration, [rest, getter](bool) { *rest = getter(); },
        [rest, path, setter](float k) { setter(*rest + path->OffsetAt(k)); }, transform->gameObject());
    // The path is looked up by the share of the duration that has passed; the default ease-out
    // would run through its early turns too fast and its late ones too slowly.
    return tween->SetEase(Ease::Linear);
}

}  // namespace

TweenPtr Tweens::Value(float from, float to, float duration, std::function<void(float)> setter) {
    auto span = std::make_shared<Span<float>>();
    // The end is worked out at the start, not here, because SetRelative can only be called on the
    // returned tween. From 5 to 3 plays down to 3, or up to 8 when relative.
    return Play(
        duration,
        [span, from, to](bool relative) {
            span->from = from;
            span->to = relative ? from + to : to;
        },
        [span, setter](float k) { setter(Lerp(span->from, span->to, k)); }, nullptr);
}

// With no target, nothing stops the tween when an object used by the getter or setter goes away.
// Whatever they capture must outlive the tween, or the caller must pass its owner to SetTarget.
TweenPtr Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration) {
    auto span = std::make_shared<Span<float>>();
    return Play(
        duration,
        [span, getter, end](bool relative) {
            span->from = getter();
            span->to = relative ? span->from + end : end;
        },
        [span, setter](float k) { setter(Lerp(span->from, span->to, k)); }, nullptr);
}

TweenPtr Tweens::To(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 end, float duration) {
    return Vec2Getter(std::move(getter), std::move(setter), end, duration, nullptr);
}

TweenPtr Tweens::To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration) {
    auto span = std::make_shared<Span<Color>>();
    return Play(
        duration,
        [span, getter, end](bool relative) {
            span->from = getter();
            span->to = relative ? Plus(span->from, end) : end;
        },
        [span, setter](float k) { setter(Color::Lerp(span->from, span->to, k)); }, nullptr);
}

TweenPtr Tweens::Fade(std::function<Color()> getter, std::function<void(Color)> setter, float endAlpha,
                      float duration) {
    auto span = std::make_shared<Span<float>>();
    return Play(
        duration,
        [span, getter, endAlpha](bool relative) {
            span->from = getter().a;
            span->to = relative ? span->from + endAlpha : endAlpha;
        },
        [span, getter, setter](float k) {
            // Only alpha is written from the span; the colour is fetched again because the setter
            // takes all four channels at once.
            Color c = getter();
            c.a = Lerp(span->from, span->to, k);
            setter(c);
        },
        nullptr);
}

TweenPtr Tweens::Move(Transform* transform, Vec2 end, float duration) {
    // The closures hold a raw Transform pointer. The game object passed as the target guards it:
    // Goto checks that the target is alive before it runs either closure.
    return Vec2Getter([transform] { return transform->position(); }, [transform](Vec2 p) { transform->SetPosition(p); },
                      end, duration, transform->gameObject());
}

TweenPtr Tweens::LocalMove(Transform* transform, Vec2 end, float duration) {
    return Vec2Getter([transform] { return transform->localPosition(); },
                      [transform](Vec2 p) { transform->SetLocalPosition(p); }, end, duration, transform->gameObject());
}

TweenPtr Tweens::LocalScale(Transform* transform, Vec2 end, float duration) {
    return Vec2Getter([transform] { return transform->localScale(); },
                      [transform](Vec2 s) { transform->SetLocalScale(s); }, end, duration, transform->gameObject());
}

TweenPtr Tweens::LocalScale(Transform* transform, float end, float duration) {
    return LocalScale(transform, Vec2{end, end}, duration);
}

// Angles are blended as plain numbers, not along the shorter way round: from 350 to 10 the
// rotation runs back through 180. A relative tween of 20 degrees goes from 350 to 370 instead.
TweenPtr Tweens::LocalRotate(Transform* transform, float degrees, float duration) {
    auto span = std::make_shared<Span<float>>();
    return Play(
        duration,
        [span, transform, degrees](bool relative) {
            span->from = transform->localRotation();
            span->to = relative ? span->from + degrees : degrees;
        },
        [span, transform](float k) { transform->SetLocalRotation(Lerp(span->from, span->to, k)); },
        transform->gameObject());
}

TweenPtr Tweens::ShakePosition(Transform* transform, float duration, Vec2 strength, int vibrato, float randomness,
                               bool fadeOut) {
    return Shake(
        transform, duration, strength, vibrato, randomness, fadeOut, [transform] { return transform->localPosition(); },
        [transform](Vec2 p) { transform->SetLocalPosition(p); });
}

TweenPtr Tweens::ShakeRotation(Transform* transform, float duration, float strength, int vibrato, float randomness,
                               bool fadeOut) {
    // The angle travels in x of a Vec2 so that rotation can use the same Shake; y has no strength
    // and is dropped by the setter.
    return Shake(
        transform, duration, Vec2{strength, 0}, vibrato, randomness, fadeOut,
        [transform] {
            return Vec2{transform->localRotation(), 0};
        },
        [transform](Vec2 r) { transform->SetLocalRotation(r.x); });
}

TweenPtr Tweens::ShakeScale(Transform* transform, float duration, Vec2 strength, int vibrato, float randomness,
                            bool fadeOut) {
    // The offset is added to the scale, not multiplied with it: a resting scale of 2 and an offset
    // of 0.1 show 2.1.
    return Shake(
        transform, duration, strength, vibrato, randomness, fadeOut, [transform] { return transform->localScale(); },
        [transform](Vec2 s) { transform->SetLocalScale(s); });
}

TweenPtr Tweens::ShakeScale(Transform* transform, float duration, float strength, int vibrato, float randomness,
                            bool fadeOut) {
    return ShakeScale(transform, duration, Vec2{strength, strength}, vibrato, randomness, fadeOut);
}

std::shared_ptr<Sequence> Tweens::NewSequence() { return Sequence::Create(); }

}  // namespace engine
