#pragma once

// Kinds of sound effect, one sound source each.
enum class SoundEffectType {
    UI = 0,
    Rain = 1,
    Door = 2,
    Umbrella = 3,
    Vehicle = 4,
    Splash = 5,
    SplashParticle = 6,
    SplashProtectedParticle = 7,
    SplashProtected = 8,
    IceBreak = 9
};
