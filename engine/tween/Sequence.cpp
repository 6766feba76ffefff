/*
 * Plays tweens and callbacks along one timeline. Both enter through AddItem, which keeps the list
 * sorted and the length up to date. Render first finishes the rounds that have passed, then sweeps
 * the items between the last position and the new one, forward or backward. passLoop_ and
 * passTime_ carry the place reached from one step to the next, and Rewind takes both back to the
 * start.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/scene/HookGuard.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {
// Timeline position before anything has run, so that callbacks at 0 fire on the first step.
constexpr double kBeforeStart = -1;
}  // namespace

Sequence::Sequence() : Tween(0, Ease::Linear), passTime_(kBeforeStart) {}

std::shared_ptr<Sequence> Sequence::Create() {
    auto sequence = std::make_shared<Sequence>();
    TweenManager::Add(sequence);
    return sequence;
}

std::shared_ptr<Sequence> Sequence::AddItem(Item item) {
    lastAt_ = item.at;
    duration_ = std::max(duration_, item.at + item.span);
    // Strictly later, so a new item goes behind those with an equal time and keeps the order of
    // adding.
    auto later = [&](const Item& other) { return other.at > item.at; };
    items_.insert(std::find_if(items_.begin(), items_.end(), later), std::move(item));
    return std::static_pointer_cast<Sequence>(shared_from_this());
}

std::shared_ptr<Sequence> Sequence::Insert(float at, const TweenPtr& tween) {
    Item item;
    item.at = std::max(0.f, at);
    // A null tween still adds an empty item of span 0, and a following Join lands at its time.
    if (tween) {
        tween->nested_ = true;
        // Read once: a tween that grows longer afterwards does not move the end of the sequence.
        item.span = tween->FullDuration();
        item.tween = tween;
    }
    return AddItem(std::move(item));
}

std::shared_ptr<Sequence> Sequence::Append(const TweenPtr& tween) { return Insert(duration_, tween); }

std::shared_ptr<Sequence> Sequence::Join(const TweenPtr& tween) { return Insert(lastAt_, tween); }

std::shared_ptr<Sequence> Sequence::AppendInterval(float seconds) {
    // A pause is only length, not an item: after a 1 s tween and a 0.5 s pause, Append starts at
    // 1.5.
    duration_ += std::max(0.f, seconds);
    return std::static_pointer_cast<Sequence>(shared_from_this());
}

std::shared_ptr<Sequence> Sequence::PrependInterval(float seconds) {
    seconds = std::max(0.f, seconds);
    // Shifting all items by the same amount keeps them sorted; lastAt_ moves along so that Join
    // still meets the same item.
    for (Item& item : items_) item.at += seconds;
    lastAt_ += seconds;
    duration_ += seconds;
    return std::static_pointer_cast<Sequence>(shared_from_this());
}

std::shared_ptr<Sequence> Sequence::AppendCallback(Callback callback) {
    return InsertCallback(duration_, std::move(callback));
}

std::shared_ptr<Sequence> Sequence::InsertCallback(float at, Callback callback) {
    Item item;
    item.at = std::max(0.f, at);
    item.callback = std::move(callback);
    return AddItem(std::move(item));
}

bool Sequence::Forward(int loop) const { return loopType() == LoopType::Restart || loop % 2 == 0; }

// On a backward round the time is mirrored: with a duration of 3, time 1 is timeline position 2.
float Sequence::TimelineAt(int loop, float time) const { return Forward(loop) ? time : duration_ - time; }

void Sequence::Render(int loop, float time) {
    // Finish every round passed since the last step, so nothing is skipped when a step is long.
    while (passLoop_ < loop) {
        const double passEnd = Forward(passLoop_) ? duration_ : 0;
        RenderItems(passTime_, passEnd);
        // A callback may have ended the sequence during the sweep.
        if (!IsActive()) return;
        ++passLoop_;
        if (loopType() == LoopType::Restart) {
            ResetItems();
            passTime_ = kBeforeStart;
        } else {
            // The next round starts from the turning point itself, so a callback there, already
            // fired on arrival, does not fire again.
            passTime_ = passEnd;
        }
    }
    const double now = TimelineAt(loop, time);
    RenderItems(passTime_, now);
    passTime_ = now;
}

void Sequence::RenderItems(double from, double to) {
    if (to >= from) RenderForward(from, to);
    else RenderBackward(from, to);
}

void Sequence::RenderForward(double from, double to) {
    // Index loop: a callback may add to this sequence while it runs.
    for (size_t i = 0; i < items_.size(); ++i) {
        // A copy, because a callback that adds an item can move the vector's storage.
        const Item item = items_[i];
        if (item.at > to) break;
        if (item.callback) {
            // Covers times after from and up to to, so a callback exactly where one step stopped
            // fires once.
            if (from < item.at) HookGuard::Run(target(), "sequence callback", item.callback);
        } else if (item.tween && !(item.tween->IsComplete() && from >= item.at + item.span)) {
            // A tween passed in this step still gets a Goto beyond its end: at 1 with span 0.5, a
            // step to 1.7 gives 0.7.
            item.tween->Goto(to - item.at);
        }
        if (!IsActive()) return;
    }
}

void Sequence::RenderBackward(double from, double to) {
    for (size_t i = items_.size(); i-- > 0;) {
        if (i >= items_.size()) continue;
        const Item item = items_[i];
        // Skips items the sweep does not touch: going from 3 to 2, one at 0 with span 1 is left
        // alone, one at 1.5 with span 1 gets Goto(0.5).
        if (item.at > from || item.at + item.span < to) continue;
        if (item.callback) {
            if (item.at < from) HookGuard::Run(target(), "sequence callback", item.callback);
        } else if (item.tween) {
            item.tween->Goto(to - item.at);
        }
        if (!IsActive()) return;
    }
}

void Sequence::ResetItems() {
    for (Item& item : items_) {
        if (!item.tween) continue;
        item.tween->completed_ = false;
        item.tween->position_ = 0;
        // Rewind is virtual, so a nested sequence resets its own items too.
        item.tween->Rewind();
    }
}

void Sequence::Rewind() {
    passLoop_ = 0;
    passTime_ = kBeforeStart;
    ResetItems();
}

}  // namespace engine
