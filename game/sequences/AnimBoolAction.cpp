/*
 * Sets the bool, then ends the step at once for a negative layer or leaves the end to
 * AnimationWait.
 */
#include "game/sequences/AnimBoolAction.h"

#include "engine/log/Log.h"
#include "engine/tween/Timer.h"
#include "game/audio/AudioManager.h"
#include "game/sequences/AnimationWait.h"

AnimBoolAction::AnimBoolAction(engine::Animator* animator_, std::string paramName_, bool valueTrue, int layerIndex_)
    : animator(animator_), paramName(std::move(paramName_)), isTure(valueTrue), layerIndex(layerIndex_) {}

void AnimBoolAction::Handle() {
    engine::Log::Write("paramName=====================" + paramName);
    animator->SetBool(paramName, isTure);
    // Worked out before EventEnd, which can run the next action inside this very call. The match
    // is case-sensitive: "FrontDoor" with "IsOpen" set to false qualifies.
    bool closesDoor = animator->gameObject()->name.find("Door") != std::string::npos &&
                      paramName.find("Open") != std::string::npos && !isTure;
    if (layerIndex < 0) {
        EventEnd();
    } else {
        auto self = shared_from_this();
        AnimationWait::Start(animator.get(), layerIndex, [self] { self->EventEnd(); });
    }
    // The sound has its own timer, so it does not hold up the sequence.
    if (closesDoor)
        engine::Timer::After(0.2f, [] {
            if (AudioManager* audio = AudioManager::Instance())
                audio->PlaySoundEffect(SoundEffectType::Door, "DoorClose");
        });
}
