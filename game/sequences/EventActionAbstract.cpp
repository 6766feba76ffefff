#include "game/sequences/EventActionAbstract.h"

#include "game/sequences/EventControl.h"

namespace EventSystem {

void EventActionAbstract::EventEnd() {
    // Always the current container: the one this action came from may have been replaced.
    std::shared_ptr<EventContainer> current = EventControl::eventContainer;
    if (current) current->StartEvent();
}

}  // namespace EventSystem
