#pragma once
// Test components that record their lifecycle hooks, and one with a field of every kind.
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/serial/FieldVisitor.h"

namespace scenetest {

// Every hook of every probe, as "object.Hook" (or "object.label.Hook" when the probe has a label).
std::vector<std::string>& Log();
// The log entries for one hook, in order.
std::vector<std::string> Only(const std::string& hook);
// Where the scene fixtures live.
std::string DataRoot();

class SceneProbe : public engine::Component {
public:
    std::string label;
    // Optional actions run inside the hooks, after logging.
    std::function<void(SceneProbe&)> onAwake, onEnable, onStart, onUpdate, onLateUpdate, onDisable, onDestroy;
    int updates = 0;
    engine::Ref<engine::GameObject> target;

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Note(const char* hook);
};

// Created, started and updated before the plain probes.
class SceneEarlyProbe : public SceneProbe {
public:
    int ExecutionOrder() const override { return -100; }
};

enum class ProbeMood { Calm = 0, Wet = 3, Frozen = 7 };

struct ProbeItem {
    std::string name;
    int count = 0;
    engine::Ref<engine::GameObject> spot;
};

class SceneFieldsProbe : public engine::Component {
public:
    bool flag = false;
    int number = 0;
    float speed = 1.5f;
    std::string text = "default";
    engine::Vec2 offset;
    engine::Color tint;
    std::vector<int> ints;
    std::vector<float> floats;
    std::vector<std::string> words;
    std::vector<engine::Vec2> points;
    ProbeMood mood = ProbeMood::Calm;
    engine::Ref<engine::GameObject> other;
    engine::Ref<SceneProbe> probe;
    std::vector<engine::Ref<engine::GameObject>> others;
    std::string sprite;
    ProbeItem single;
    std::vector<ProbeItem> items;
    // Filled in Awake from the children's names: copies must have it before Instantiate returns.
    std::vector<std::string> childNames;

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void Awake() override;
};

}  // namespace scenetest
