/*
 * Keeps the list of playing tweens and advances it once per frame by scaled or unscaled time.
 * Kills and completions first collect their matches into a separate vector, since callbacks may
 * change the list under them. Finished tweens are erased after the work is done, and the updating
 * flag puts that off until a running walk has ended.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <functional>

namespace engine {
namespace {

std::vector<TweenPtr> active;
// While an update walks the list, finished tweens stay in it and are dropped when the walk ends.
bool updating = false;

// A nested tween is still alive but leaves this list, or it would be advanced twice.
bool Finished(const TweenPtr& t) { return !t->IsActive() || t->nested(); }

void DropFinished() {
    // Erasing during the walk would shift the indexes and make Update skip tweens.
    if (updating) return;
    active.erase(std::remove_if(active.begin(), active.end(), Finished), active.end());
}

std::vector<TweenPtr> Matching(const std::function<bool(const Tween&)>& match) {
    std::vector<TweenPtr> out;
    for (const TweenPtr& t : active)
        if (!Finished(t) && match(*t)) out.push_back(t);
    return out;
}

// Kills from a copy: completing one may start or kill others.
int KillEach(const std::vector<TweenPtr>& tweens, bool complete) {
    int killed = 0;
    for (const TweenPtr& t : tweens) {
        // A callback of an earlier tween may have killed this one already; it is not counted.
        if (!t->IsActive()) continue;
        t->Kill(complete);
        ++killed;
    }
    DropFinished();
    return killed;
}

}  // namespace

void TweenManager::Update(float scaledDt, float unscaledDt) {
    // Only the tweens present when the update began step now; the size is re-read because a
    // callback may call Reset().
    const size_t count = active.size();
    updating = true;
    for (size_t i = 0; i < count && i < active.size(); ++i) {
        // The copy keeps the tween alive and reachable if a callback adds to the list, which may
        // reallocate it, or empties it through Reset().
        TweenPtr t = active[i];
        if (Finished(t)) continue;
        t->Advance(t->unscaled() ? unscaledDt : scaledDt);
    }
    updating = false;
    DropFinished();
}

void TweenManager::Add(const TweenPtr& tween) {
    if (tween) active.push_back(tween);
}

int TweenManager::Kill(const Object* target, bool complete) {
    if (!target) return 0;
    return KillEach(Matching([&](const Tween& t) { return t.HasTarget(target); }), complete);
}

int TweenManager::Kill(const std::string& id, bool complete) {
    return KillEach(Matching([&](const Tween& t) { return t.id() == id; }), complete);
}

int TweenManager::KillAll(bool complete) {
    return KillEach(Matching([](const Tween&) { return true; }), complete);
}

int TweenManager::Complete(const Object* target) {
    int completed = 0;
    for (const TweenPtr& t : RunningTweens(target)) {
        // With auto-kill off, a completed tween stays in the list and would otherwise be counted
        // again.
        if (!t->IsActive() || t->IsComplete()) continue;
        t->Complete();
        ++completed;
    }
    DropFinished();
    return completed;
}

bool TweenManager::IsTweening(const Object* target) { return !RunningTweens(target).empty(); }

std::vector<TweenPtr> TweenManager::RunningTweens(const Object* target) {
    if (!target) return {};
    return Matching([&](const Tween& t) { return t.HasTarget(target); });
}

int TweenManager::ActiveCount() {
    return static_cast<int>(
        std::count_if(active.begin(), active.end(), [](const TweenPtr& t) { return !Finished(t); }));
}

void TweenManager::Reset() {
    // The list is emptied first, then each tween is killed so that handles held elsewhere read as
    // inactive.
    std::vector<TweenPtr> dropped;
    dropped.swap(active);
    for (const TweenPtr& t : dropped) t->Kill();
}

}  // namespace engine
