#include "game/flow/GameBoot.h"

#include "engine/runner/Trace.h"
#include "game/core/EventCenter.h"

std::string GameBoot::Setup(const engine::RunOptions&) {
    EventCenter::SetTriggerObserver(
        [](const std::string& name, const std::string& payload) { engine::Trace::Event(name, payload); });
    return "Demo";
}
