#include "game/sequences/EventContainer.h"

namespace EventSystem {

EventContainer* EventContainer::Append(std::shared_ptr<EventActionAbstract> eventAction) {
    queue.push(std::move(eventAction));
    return this;
}

void EventContainer::StartEvent() {
    if (queue.empty()) {
        // The last action has just ended (or nothing was ever queued).
        finished_ = started_;
        return;
    }
    started_ = true;
    std::shared_ptr<EventActionAbstract> head = queue.front();
    queue.pop();
    head->Handle();
}

}  // namespace EventSystem
