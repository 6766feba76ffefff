#pragma once

namespace engine {

class Collider2D;

// Two overlapping colliders, at least one a trigger; `a` is the older one (lower sequence).
struct TriggerPair {
    Collider2D* a = nullptr;
    Collider2D* b = nullptr;
    long long seqA = 0;
    long long seqB = 0;
    bool dropped = false;  // its Enter could not be delivered, so it must not produce an Exit later

    bool operator<(const TriggerPair& o) const { return seqA != o.seqA ? seqA < o.seqA : seqB < o.seqB; }
    bool SameAs(const TriggerPair& o) const { return seqA == o.seqA && seqB == o.seqB; }
};

}  // namespace engine
