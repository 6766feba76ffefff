/*
 * Replaces the shared current container and reports its name while it runs.
 */
#include "game/sequences/EventControl.h"

#include "engine/scene/ComponentRegistry.h"

using EventSystem::EventControl;
HOMEWARD_COMPONENT(EventControl);

namespace EventSystem {

// The returned pointer does not own the container, which may be gone after the next call.
EventContainer* EventControl::StartNewQueue() {
    eventContainer = std::make_shared<EventContainer>();
    return eventContainer.get();
}

std::string EventControl::RunningSequence() {
    return eventContainer && eventContainer->Running() ? eventContainer->name : "";
}

}  // namespace EventSystem
