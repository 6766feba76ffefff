#include "game/sequences/EventContainer.h"

namespace EventSystem {

EventContainer* EventContainer::Append(std::shared_ptr<EventActionAbstract> eventAction) {
    queue.push(std::move(eventAction));
    return this;
}

void EventContainer::StartEvent() {
    if (queue.empty()) return;
    std::shared_ptr<EventActionAbstract> head = queue.front();
    queue.pop();
    head->Handle();
}

}  // namespace EventSystem
