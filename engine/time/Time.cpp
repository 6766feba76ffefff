/*
 * Holds the frame clock in one shared struct and answers reads from it. BeginFrame moves it on by
 * a frame; BeginFixedStep and EndFixedStep bracket a physics step, swapping the delta and putting
 * it back.
 */
#include "engine/time/Time.h"

namespace engine {
namespace {
struct Clock {
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    float fixedStep = 1.f / 60.f;
    float savedDelta = 0;
    double time = 0;
    double unscaledTime = 0;
    long long frames = 0;
};
Clock clock;
}  // namespace

float Time::deltaTime() { return clock.delta; }
float Time::unscaledDeltaTime() { return clock.unscaledDelta; }
float Time::timeScale() { return clock.scale; }
void Time::SetTimeScale(float scale) { clock.scale = scale < 0 ? 0 : scale; }
float Time::fixedDeltaTime() { return clock.fixedStep; }
void Time::SetFixedDeltaTime(float step) { clock.fixedStep = step; }
double Time::time() { return clock.time; }
double Time::unscaledTime() { return clock.unscaledTime; }
long long Time::frameCount() { return clock.frames; }

void Time::BeginFrame(float unscaledDt) {
    clock.unscaledDelta = unscaledDt;
    clock.delta = unscaledDt * clock.scale;
    // The total grows by the scaled delta: at scale 0.5 a 0.02 s frame adds 0.01 here and 0.02
    // below.
    clock.time += clock.delta;
    clock.unscaledTime += unscaledDt;
    ++clock.frames;
}

void Time::BeginFixedStep() {
    // There is one saved slot, so a begin needs its end before the next begin.
    clock.savedDelta = clock.delta;
    clock.delta = clock.fixedStep;
}

void Time::EndFixedStep() { clock.delta = clock.savedDelta; }

void Time::Reset() { clock = Clock{}; }

}  // namespace engine
