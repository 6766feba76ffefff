/*
 * Turns a round and its time into an eased fraction for the apply hook.
 */
#include "engine/tween/Tweener.h"

namespace engine {

Tweener::Tweener(float duration, StartupHook startup, ApplyHook apply)
    : Tween(duration, Ease::OutQuad), startup_(std::move(startup)), apply_(std::move(apply)) {}

void Tweener::Startup() {
    if (startup_) startup_(relative());
}

void Tweener::Render(int loop, float time) {
    float fraction = duration_ > 0 ? time / duration_ : 1;
    // Flipped before easing, so odd rounds retrace the same curve backwards.
    if (loopType() == LoopType::Yoyo && loop % 2 == 1) fraction = 1 - fraction;
    if (apply_) apply_(Easing::Evaluate(ease(), fraction));
}

}  // namespace engine
