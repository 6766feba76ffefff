#pragma once
#include <stdexcept>
#include <string>

// An add, remove or trigger whose argument kind differs from the kind the event name was first
// registered with. The bus is left unchanged.
class EventKindError : public std::logic_error {
public:
    EventKindError(const std::string& name, const std::string& registeredKind, const std::string& usedKind)
        : std::logic_error("Event \"" + name + "\" has listeners of kind " + registeredKind +
                           " but was used with kind " + usedKind) {}
};
