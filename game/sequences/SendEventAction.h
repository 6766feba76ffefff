#pragma once
#include <any>
#include <string>

#include "game/sequences/EventActionAbstract.h"

// Raises an event in its one-argument form, an empty payload included.
class SendEventAction : public EventSystem::EventActionAbstract {
public:
    std::string name;
    std::any param;

    SendEventAction(std::string name, std::any param = {});
    void Handle() override;
};
