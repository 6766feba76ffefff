/*
 * Writes a sampled value into a field according to its type. Numbers, vectors and colors move from
 * their current value toward the sample by weight, while bools and text are replaced outright.
 */
#include "engine/animation/FieldWriter.h"

#include <cmath>

namespace engine {
namespace {

// Full weight returns the target itself, free of rounding error from the sum.
float Blend(float from, float to, float weight) { return weight >= 1 ? to : from + (to - from) * weight; }

}  // namespace

// Discrete values switch as soon as the layer has any weight.
void FieldWriter::Apply(bool& dst, const std::array<float, 4>& v, float weight) {
    if (weight > 0) dst = v[0] > 0.5f;
}

void FieldWriter::Apply(int& dst, const std::array<float, 4>& v, float weight) {
    // Rounds to nearest, halves away from zero: 2 toward 5 at weight 0.5 gives 3.5, stored as 4.
    dst = static_cast<int>(std::lround(Blend(static_cast<float>(dst), v[0], weight)));
}

void FieldWriter::Apply(float& dst, const std::array<float, 4>& v, float weight) { dst = Blend(dst, v[0], weight); }

void FieldWriter::Apply(Vec2& dst, const std::array<float, 4>& v, float weight) {
    dst = {Blend(dst.x, v[0], weight), Blend(dst.y, v[1], weight)};
}

void FieldWriter::Apply(Color& dst, int channel, const std::array<float, 4>& v, float weight) {
    float* channels[4] = {&dst.r, &dst.g, &dst.b, &dst.a};
    // A single-channel sample sits in v[0], whichever channel it drives.
    if (channel >= 0) {
        *channels[channel] = Blend(*channels[channel], v[0], weight);
        return;
    }
    for (size_t i = 0; i < 4; ++i) *channels[i] = Blend(*channels[i], v[i], weight);
}

void FieldWriter::Apply(std::string& dst, const std::string* text, float weight) {
    if (weight > 0 && text && dst != *text) dst = *text;
}

}  // namespace engine
