#pragma once
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "game/sequences/EventContainer.h"

namespace EventSystem {

// Holds the one current container of the program.
class EventControl : public engine::Component {
public:
    static inline std::shared_ptr<EventContainer> eventContainer;

    // A new, empty container becomes the current one; the previous one is dropped as it is.
    static EventContainer* StartNewQueue();
    // The name of the sequence under way, "" when none is.
    static std::string RunningSequence();
};

}  // namespace EventSystem
