#pragma once
#include <cstddef>

namespace engine {

class Animator;

// Keeps the animators that are active and enabled and advances them once a frame, after the
// components' Update: on scaled frame time, or unscaled for those set to UnscaledTime.
class AnimatorSystem {
public:
    // One frame of every live animator. Animators switched on during the pass wait for the next frame.
    static void UpdateAll(float scaledDt, float unscaledDt);
    static size_t liveCount();

    // Called by Animator when it is switched on and off.
    static void Add(Animator* animator);
    static void Remove(Animator* animator);
};

}  // namespace engine
