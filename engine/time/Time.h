#pragma once

namespace engine {

// The frame clock. The frame loop advances it; everything else reads it.
class Time {
public:
    // Scaled frame time: 0 while the time scale is 0. Inside a physics step it is the fixed step.
    static float deltaTime();
    static float unscaledDeltaTime();
    static float timeScale();
    static void SetTimeScale(float scale);
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float step);
    // Scaled and unscaled seconds since start.
    static double time();
    static double unscaledTime();
    static long long frameCount();

    // Frame loop only.
    static void BeginFrame(float unscaledDt);
    static void BeginFixedStep();
    static void EndFixedStep();
    static void Reset();
};

}  // namespace engine
