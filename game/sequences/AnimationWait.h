#pragma once
#include <functional>

#include "engine/animation/Animator.h"

// The wait shared by the bool and trigger actions: 0.01 s for the new state to be entered, then
// the length of the state current on `layer`, both on scaled time; then `done`.
class AnimationWait {
public:
    static void Start(engine::Animator* animator, int layer, std::function<void()> done);
};
