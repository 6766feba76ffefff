#pragma once
#include <memory>

namespace EventSystem {

// One step of a sequence. Handle does the work and calls EventEnd exactly once when finished,
// at once or later from a timer or tween; EventEnd continues the current container.
// Actions are made with std::make_shared: a deferred one keeps itself alive through its callback.
class EventActionAbstract : public std::enable_shared_from_this<EventActionAbstract> {
public:
    virtual ~EventActionAbstract() = default;
    virtual void Handle() = 0;
    void EventEnd();
};

}  // namespace EventSystem
