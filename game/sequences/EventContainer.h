#pragma once
#include <memory>
#include <queue>

#include "game/sequences/EventActionAbstract.h"

namespace EventSystem {

// A first-in-first-out queue of actions. A dequeued action is kept alive by whoever will call its
// EventEnd (the timer or tween holding its completion), or by this container while it runs.
class EventContainer {
  public:
    std::queue<std::shared_ptr<EventActionAbstract>> queue;

    EventContainer* Append(std::shared_ptr<EventActionAbstract> eventAction);
    // Runs the head action; an empty queue does nothing.
    void StartEvent();
};

}  // namespace EventSystem
