#pragma once
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

// A timeline of tweens, pauses and callbacks. A tween put into a sequence belongs to it from then on:
// the manager no longer plays it on its own, and its delay and loops count as part of its span.
// Set a nested tween up before adding it. The sequence's own time runs linearly (its ease is unused).
//
// Callbacks fire when the timeline passes their time; at equal times, items run in the order they
// were added. A nested tween reads its start values when the timeline reaches it, so a fade in
// followed by a fade out of the same picture works as written.
class Sequence : public Tween {
public:
    Sequence();

    // Makes a sequence and hands it to the manager; it starts playing with the next update.
    static std::shared_ptr<Sequence> Create();

    // After everything added so far.
    std::shared_ptr<Sequence> Append(const TweenPtr& tween);
    // At the same time as the item added last.
    std::shared_ptr<Sequence> Join(const TweenPtr& tween);
    // At `at` seconds from the start of the sequence.
    std::shared_ptr<Sequence> Insert(float at, const TweenPtr& tween);
    std::shared_ptr<Sequence> AppendInterval(float seconds);
    // Pushes everything added so far later by `seconds`.
    std::shared_ptr<Sequence> PrependInterval(float seconds);
    std::shared_ptr<Sequence> AppendCallback(Callback callback);
    std::shared_ptr<Sequence> InsertCallback(float at, Callback callback);

    int itemCount() const { return static_cast<int>(items_.size()); }

protected:
    void Startup() override {}
    void Render(int loop, float time) override;
    void Rewind() override;

private:
    struct Item {
        float at = 0;
        float span = 0;
        TweenPtr tween;
        Callback callback;
    };

    std::shared_ptr<Sequence> AddItem(Item item);
    bool Forward(int loop) const;
    float TimelineAt(int loop, float time) const;
    void RenderItems(double from, double to);
    void RenderForward(double from, double to);
    void RenderBackward(double from, double to);
    void ResetItems();

    std::vector<Item> items_;  // kept sorted by `at`, insertion order among equals
    float lastAt_ = 0;
    int passLoop_ = 0;
    double passTime_;
};

}  // namespace engine
