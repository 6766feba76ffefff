#pragma once
#include <cstdint>

namespace engine {

// The one random source of the program. Everything random in the engine and the game draws from
// it, so a run started with the same seed and the same input is the same run.
class Random {
public:
    static void Seed(std::uint32_t seed);
    static std::uint32_t seed();
    // Uniform in [0, 1], both ends included.
    static float Value();
    // Uniform in [a, b], both ends included.
    static float Range(float a, float b);
    // Uniform in [a, b): the upper end is excluded. Returns `a` when the range is empty.
    static int Range(int a, int b);
    // The next raw 32 bits of the stream.
    static std::uint32_t Next();
};

}  // namespace engine
