#include "engine/time/Random.h"

#include <random>

namespace engine {
namespace {
// mt19937's output sequence is fixed by the standard; the mapping to ranges is our own, so the
// numbers do not depend on the standard library's distributions.
struct Source {
    std::uint32_t seed = 1;
    std::mt19937 engine{1};
};
Source source;
}  // namespace

void Random::Seed(std::uint32_t seed) {
    source.seed = seed;
    source.engine.seed(seed);
}

std::uint32_t Random::seed() { return source.seed; }

std::uint32_t Random::Next() { return static_cast<std::uint32_t>(source.engine()); }

float Random::Value() { return static_cast<float>(Next() / 4294967295.0); }

float Random::Range(float a, float b) { return a + (b - a) * Value(); }

int Random::Range(int a, int b) {
    if (b <= a) return a;
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
    return a + static_cast<int>((Next() * span) >> 32);
}

}  // namespace engine
