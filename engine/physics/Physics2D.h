#pragma once
#include "engine/math/Vec2.h"
#include "engine/physics/RaycastHit2D.h"

namespace engine {

class Collider2D;

// Queries against the colliders as they stand now (shapes follow the current transforms).
// Only live colliders count (enabled, object active, not being destroyed) on a layer in `layerMask`
// (bit i = layer i). Among equal results the older collider wins, so answers are repeatable.
class Physics2D {
public:
    static constexpr int kAllLayers = ~0;
    static constexpr int kIgnoreRaycastLayer = 2;
    static constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);
    // Stand-in for an endless ray; far beyond any street.
    static constexpr float kMaxDistance = 1e6f;

    // Triggers are hit by queries (the roof test looks for trigger areas tagged "Shelter").
    inline static bool queriesHitTriggers = true;
    // A ray that starts inside a collider hits it at distance 0, at the origin, with the normal
    // facing back along the ray. When off, colliders around the origin are ignored by that ray.
    inline static bool queriesStartInColliders = true;

    // The first collider along the ray within `distance`; `direction` need not be unit length.
    static RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = kMaxDistance,
                                int layerMask = kDefaultRaycastLayers);
    static Collider2D* OverlapPoint(Vec2 point, int layerMask = kDefaultRaycastLayers);
    // A box of `size` centred at `center`, turned by `angle` degrees.
    static Collider2D* OverlapBox(Vec2 center, Vec2 size, float angle, int layerMask = kDefaultRaycastLayers);

    static bool InMask(int layer, int layerMask) { return layer >= 0 && layer < 32 && ((layerMask >> layer) & 1); }
};

}  // namespace engine
