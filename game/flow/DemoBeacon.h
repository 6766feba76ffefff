#pragma once
#include "engine/scene/Component.h"

// Exercises the runner in the demo scene: a log line at creation and a bus event every `interval` seconds.
class DemoBeacon : public engine::Component {
public:
    void Reflect(engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    void Update() override;

private:
    float interval = 0.5f;
    float elapsed_ = 0;
    int pulses_ = 0;
};
