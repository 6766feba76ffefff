#pragma once

namespace engine {

// One frame of the game, the same for the runner, tests and benchmarks. Step runs, in this order:
//   1. Input: the edges of what the event pump (or a script) changed since the last frame; then the
//      action maps read the devices.
//   2. Start of the components enabled since the last frame (before anything else of theirs runs).
//   3. Fixed steps, as many as the scaled time owes (at most 8, so a stall is not paid back): each
//      runs the components' FixedUpdate, then physics moves bodies and reports trigger contacts.
//   4. Start again, for components created by fixed steps; then every component's Update.
//   5. Animators, then tweens, then timers, then audio fades: they see this frame's Update.
//   6. LateUpdate of the components: followers read where things ended up.
//   7. Cameras blend towards their virtual cameras.
//   8. Draw, when asked: the current platform's video draws the world, then the canvases over it.
//   9. End of frame: destroyed objects go, and a scene asked for during the frame loads.
// A component's life: Awake once, when its object first becomes active; OnEnable every time it becomes
// active and enabled; Start before its first Update; FixedUpdate, Update and LateUpdate while active
// and enabled; OnDisable when it stops being so; OnDestroy at the end of the frame it was destroyed in
// (or when its scene unloads), if Awake ran.
class FrameLoop {
public:
    // Advances one frame of `unscaledDt` seconds. Tests and headless runs leave `draw` off.
    static void Step(float unscaledDt, bool draw = false);
    // Forgets the fixed-step accumulator (after a reset or a long stall).
    static void ResetClock();
};

}  // namespace engine
