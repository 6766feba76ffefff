#pragma once
#include <cstddef>
#include <vector>

#include "engine/physics/TriggerPair.h"

namespace engine {

class Collider2D;

// Remembers which trigger pairs overlapped at the last physics step and turns the difference into
// Enter, Stay and Exit callbacks.
//
// Delivery rules:
// - Enter once when a pair starts overlapping, Stay at every later step, Exit when it stops; one call
//   per pair and side, pairs in creation order (older collider first), the older side first.
// - Each side's callbacks go to every component of the collider's object (disabled components too, as
//   trigger messages always have) and, when the collider's body sits on another object, to that one's.
// - A side receives only while its object is active and not being destroyed. So when a collider is
//   switched off its own object still hears the Exit, but when its object is switched off or destroyed
//   only the partner does.
// - Callbacks may switch off, destroy or create anything: the lists are never changed while walked,
//   and every pair is checked again just before its callbacks run.
class TriggerTracker {
public:
    // `current` holds the pairs overlapping now, in any order; it is consumed.
    void Update(std::vector<TriggerPair>& current);
    // A collider is about to be freed. With `deliverExits` its partners hear their Exit now.
    void Forget(const Collider2D* collider, bool deliverExits);
    size_t pairCount() const { return pairs_.size(); }
    void Clear();

private:
    enum class Kind { Enter, Stay, Exit };
    struct Event {
        Kind kind;
        size_t index;  // into pairs_ for Enter and Stay, into ended_ for Exit
    };

    void Deliver(const Event& e);
    void Prune();

    std::vector<TriggerPair> pairs_;
    std::vector<TriggerPair> ended_;
    std::vector<Event> events_;
    bool delivering_ = false;
};

}  // namespace engine
