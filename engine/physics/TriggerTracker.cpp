/*
 * Compares this step's overlapping pairs with those of the last step and delivers the difference
 * as callbacks. Update writes the whole event list before the first callback runs, because a
 * callback can free a collider and so reach Forget. Forget nulls pointers instead of erasing
 * pairs, which keeps the event indices valid during delivery; Prune removes the dead pairs
 * afterwards.
 */
#include "engine/physics/TriggerTracker.h"

#include <algorithm>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/HookGuard.h"

namespace engine {
namespace {

using Call = Component::TriggerHook;

bool Receives(const GameObject* o) { return o && o->activeInHierarchy() && !o->destroyed(); }

bool AnyHears(const GameObject* o, Call call) {
    for (const auto& c : o->components())
        if (!c->destroyed() && c->HasTriggerHook(call)) return true;
    return false;
}

void SendToObject(GameObject* o, Collider2D* other, Call call) {
    if (!Receives(o) || !AnyHears(o, call)) return;
    for (Component* c : o->GetComponents<Component>()) {
        if (!Receives(o)) return;  // an earlier callback switched the object off
        if (!c->HasTriggerHook(call)) continue;
        switch (call) {
            case Call::Enter: HookGuard::Run(c, "OnTriggerEnter2D", [&] { c->OnTriggerEnter2D(other); }); break;
            case Call::Stay: HookGuard::Run(c, "OnTriggerStay2D", [&] { c->OnTriggerStay2D(other); }); break;
            case Call::Exit: HookGuard::Run(c, "OnTriggerExit2D", [&] { c->OnTriggerExit2D(other); }); break;
        }
    }
}

// Pointers are read from the pair each time: a callback may null them by freeing a collider.
void SendSide(Collider2D* const& self, Collider2D* const& other, Call call) {
    if (!self || !other) return;
    GameObject* own = self->gameObject();
    Rigidbody2D* body = self->attachedRigidbody();
    GameObject* bodyObject = body ? body->gameObject() : nullptr;
    SendToObject(own, other, call);
    // A body on the collider's own object is skipped, or that object would hear the same call
    // twice.
    if (bodyObject && bodyObject != own && self && other) SendToObject(bodyObject, other, call);
}

void SendPair(TriggerPair& p, Call call) {
    SendSide(p.a, p.b, call);
    SendSide(p.b, p.a, call);
}

bool BothSimulated(const TriggerPair& p) { return p.a && p.b && p.a->IsSimulated() && p.b->IsSimulated(); }

}  // namespace

void TriggerTracker::Update(std::vector<TriggerPair>& current) {
    // pairs_ was sorted by an earlier Update and Prune keeps its order, so both lists can be
    // merged in one pass. With 1-2 and 1-5 remembered and 1-5 and 3-4 found, 1-2 exits, 1-5 stays
    // and 3-4 enters.
    std::sort(current.begin(), current.end());
    ended_.clear();
    events_.clear();
    size_t i = 0, j = 0;
    while (i < pairs_.size() || j < current.size()) {
        if (j == current.size() || (i < pairs_.size() && pairs_[i] < current[j])) {
            ended_.push_back(pairs_[i++]);
            events_.push_back({Kind::Exit, ended_.size() - 1});
        } else if (i == pairs_.size() || current[j] < pairs_[i]) {
            events_.push_back({Kind::Enter, j++});
        } else {
            events_.push_back({Kind::Stay, j++});
            ++i;
        }
    }
    // Enter and Stay indices were taken in current, so they fit pairs_ only after this swap.
    pairs_.swap(current);
    current.clear();

    delivering_ = true;
    for (const Event& e : events_) Deliver(e);
    delivering_ = false;
    Prune();
}

void TriggerTracker::Deliver(const Event& e) {
    if (e.kind == Kind::Exit) {
        // No check that both are simulated here, as a collider being switched off is itself a
        // reason for an Exit.
        SendPair(ended_[e.index], Call::Exit);
        return;
    }
    TriggerPair& p = pairs_[e.index];
    // A Stay pair is skipped but kept; if it is still off at the next step, it is missing from
    // current and gets its Exit then.
    if (!BothSimulated(p)) {
        // Switched off by an earlier callback of this step: a pair never entered must not exit later.
        if (e.kind == Kind::Enter) p.dropped = true;
        return;
    }
    SendPair(p, e.kind == Kind::Enter ? Call::Enter : Call::Stay);
}

void TriggerTracker::Forget(const Collider2D* collider, bool deliverExits) {
    // Only the outermost call prunes. Inside a callback, erasing would shift the pairs that Update
    // or another Forget is still walking by index.
    bool outer = !delivering_;
    delivering_ = true;
    for (size_t k = 0; k < pairs_.size(); ++k) {
        TriggerPair& p = pairs_[k];
        if (p.a != collider && p.b != collider) continue;
        if (deliverExits && !p.dropped) SendPair(p, Call::Exit);
        if (p.a == collider) p.a = nullptr;
        if (p.b == collider) p.b = nullptr;
    }
    for (TriggerPair& p : ended_) {
        if (p.a == collider) p.a = nullptr;
        if (p.b == collider) p.b = nullptr;
    }
    if (outer) {
        delivering_ = false;
        Prune();
    }
}

// A dropped pair is forgotten altogether, so if it is found overlapping at a later step it counts
// as new and gets an Enter.
void TriggerTracker::Prune() {
    auto gone = [](const TriggerPair& p) { return p.dropped || !p.a || !p.b; };
    pairs_.erase(std::remove_if(pairs_.begin(), pairs_.end(), gone), pairs_.end());
}

void TriggerTracker::Clear() {
    pairs_.clear();
    ended_.clear();
    events_.clear();
}

}  // namespace engine
