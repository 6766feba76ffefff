#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {

// Where a subsystem hooks into the frame. The order of one frame is fixed here and nowhere else:
//   Input -> (FixedUpdate of components, Physics) per fixed step -> Update of components
//   -> AfterUpdate (animators, tweens, timers) -> LateUpdate of components -> Cameras -> Draw
//   -> end of frame (destruction, scene load).
enum class FramePhase { Input, Physics, AfterUpdate, Cameras, Draw };

// Drives World and the registered subsystems one frame at a time.
class FrameLoop {
public:
    // `order` sorts hooks within a phase (animators 100, tweens 200, timers 300).
    static void AddHook(FramePhase phase, int order, const std::string& name, std::function<void()> hook);
    static void RemoveHook(const std::string& name);
    // Advances one frame of `unscaledDt` seconds. Fixed steps run as the accumulated scaled time allows.
    static void Step(float unscaledDt);
    // Forgets the fixed-step accumulator (after a reset or a long stall).
    static void ResetClock();
};

}  // namespace engine
