#pragma once
#include <functional>
#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {

class Transform;

// The factories. Each makes a tween that starts playing with the next update (default ease out-quad,
// scaled time, one round); chain the settings on the returned handle.
//
// Getter tweens read their start value when they start (after the delay), not when they are made.
// Transform tweens target the transform's object; other tweens have no target unless SetTarget is
// called, and then they stop when that target is destroyed.
class Tweens {
public:
    // A free value from `from` to `to`, handed to `setter` at every step.
    static TweenPtr Value(float from, float to, float duration, std::function<void(float)> setter);

    static TweenPtr To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration);
    static TweenPtr To(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 end, float duration);
    static TweenPtr To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration);
    // Only the opacity of a colour property; the other channels are read afresh at every step, so a
    // colour change made meanwhile is kept.
    static TweenPtr Fade(std::function<Color()> getter, std::function<void(Color)> setter, float endAlpha,
                         float duration);

    static TweenPtr Move(Transform* transform, Vec2 end, float duration);
    static TweenPtr LocalMove(Transform* transform, Vec2 end, float duration);
    static TweenPtr LocalScale(Transform* transform, Vec2 end, float duration);
    static TweenPtr LocalScale(Transform* transform, float end, float duration);
    static TweenPtr LocalRotate(Transform* transform, float degrees, float duration);

    // Shakes about the value the transform has when the shake starts and return to it at the end.
    // `strength` is the largest offset (world units, degrees, scale); `vibrato` the turns per second;
    // `randomness` (0..180 degrees) how far each turn may stray from the opposite direction.
    // Linear ease. Random numbers come from engine::Random.
    static TweenPtr ShakePosition(Transform* transform, float duration, Vec2 strength, int vibrato = 10,
                                  float randomness = 90, bool fadeOut = true);
    static TweenPtr ShakeRotation(Transform* transform, float duration, float strength, int vibrato = 10,
                                  float randomness = 90, bool fadeOut = true);
    static TweenPtr ShakeScale(Transform* transform, float duration, Vec2 strength, int vibrato = 10,
                               float randomness = 90, bool fadeOut = true);
    // The same strength on both axes.
    static TweenPtr ShakeScale(Transform* transform, float duration, float strength, int vibrato = 10,
                               float randomness = 90, bool fadeOut = true);

    // An empty sequence; the same as Sequence::Create().
    static std::shared_ptr<Sequence> NewSequence();
};

}  // namespace engine
