/*
 * Adds up frame time and sends a numbered event whenever the interval is reached, at most once per
 * frame.
 */
#include "game/flow/DemoBeacon.h"

#include "engine/log/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/time/Time.h"
#include "game/core/DEF.h"
#include "game/core/EventCenter.h"

HOMEWARD_COMPONENT(DemoBeacon);

void DemoBeacon::Reflect(engine::FieldVisitor& v) { v.Field("interval", interval); }

void DemoBeacon::Awake() { engine::Log::Write("Demo beacon ready"); }

void DemoBeacon::Update() {
    elapsed_ += engine::Time::deltaTime();
    if (elapsed_ < interval) return;
    // Keeps the overshoot: 0.52 leaves 0.02 for the next pulse, so the beat does not drift.
    elapsed_ -= interval;
    ++pulses_;
    EventCenter::Instance().EventTrigger<int>(DEF::Event_DialogEnd, pulses_);
}
