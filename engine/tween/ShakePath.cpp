/*
 * Turns the progress of a shake into an offset by moving between random points. OffsetAt finds the
 * current segment, draws points on entering it and interpolates; each draw turns the shared angle
 * further.
 */
#include "engine/tween/ShakePath.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/time/Random.h"

namespace engine {

ShakePath::ShakePath(float duration, Vec2 strength, int vibrato, float randomness, bool fadeOut)
    : strength_(strength),
      randomness_(std::clamp(randomness, 0.f, 180.f)),
      fadeOut_(fadeOut),
      points_(std::max(2, static_cast<int>(std::lround(std::max(0.f, duration) * std::max(1, vibrato))))),
      angle_(Random::Range(0.f, 360.f)) {}

Vec2 ShakePath::DrawPoint(int index) {
    // The last point is zero, which brings the shake to rest even without a fade.
    if (index >= points_ - 1) return {};
    angle_ += 180 + Random::Range(-randomness_, randomness_);
    // With 5 points the sizes are 1, 0.75, 0.5 and 0.25, then rest. The minimum of 2 points keeps
    // the divisor above zero.
    const float size = fadeOut_ ? 1 - static_cast<float>(index) / static_cast<float>(points_ - 1) : 1;
    const float radians = angle_ * std::numbers::pi_v<float> / 180;
    return {std::cos(radians) * strength_.x * size, std::sin(radians) * strength_.y * size};
}

Vec2 ShakePath::OffsetAt(float progress) {
    progress = std::clamp(progress, 0.f, 1.f);
    // Segment k runs from point k-1 (the rest position for k = 0) to point k.
    const float scaled = progress * static_cast<float>(points_);
    // Progress 1 would give one segment too many; the cap keeps it at the end of the last.
    const int segment = std::min(points_ - 1, static_cast<int>(scaled));
    if (segment != segment_) {
        // The next segment starts where the previous one ended; after a skip the start point is
        // drawn anew.
        from_ = segment == segment_ + 1 ? to_ : (segment == 0 ? Vec2{} : DrawPoint(segment - 1));
        to_ = DrawPoint(segment);
        segment_ = segment;
    }
    return Vec2::Lerp(from_, to_, scaled - static_cast<float>(segment));
}

}  // namespace engine
