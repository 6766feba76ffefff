#pragma once
#include <memory>
#include <queue>
#include <string>

#include "game/sequences/EventActionAbstract.h"

namespace EventSystem {

// A first-in-first-out queue of actions. A dequeued action is kept alive by whoever will call its
// EventEnd (the timer or tween holding its completion), or by this container while it runs.
class EventContainer {
public:
    std::queue<std::shared_ptr<EventActionAbstract>> queue;
    // The sequence that filled it, for the trace; empty for a queue built by hand.
    std::string name;

    EventContainer* Append(std::shared_ptr<EventActionAbstract> eventAction);
    // Runs the head action; an empty queue does nothing.
    void StartEvent();
    // From the first action taken until the last one has reported its end.
    bool Running() const { return started_ && !finished_; }

private:
    bool started_ = false;
    bool finished_ = false;
};

}  // namespace EventSystem
