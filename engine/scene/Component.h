#pragma once
#include <functional>
#include <map>
#include <string>

#include "engine/scene/Object.h"

namespace engine {

class Collider2D;
class FieldVisitor;
class GameObject;
class Transform;

// A behaviour attached to a GameObject. The world calls the hooks below; a component never calls
// them itself, in the order engine/runner/FrameLoop.h writes out.
class Component : public Object {
public:
    ~Component() override = default;

    GameObject* gameObject() const { return owner_; }
    Transform* transform() const;

    // A disabled component gets no per-frame hooks; switching it calls OnEnable/OnDisable when the
    // object is active.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool isActiveAndEnabled() const;
    // Destroy() was called on it (or its object); it goes at the end of the frame.
    bool destroyed() const { return destroyed_; }

    // The registered kind name (the "type" of a component in a scene file).
    const std::string& TypeName() const { return typeName_; }

    // Declares the fields that scene and prefab files may set, once, for loading, copying and dumping.
    virtual void Reflect(FieldVisitor&) {}

    // Components of a kind with a lower order are created, started and updated before the others.
    virtual int ExecutionOrder() const { return 0; }

    // Calls a method exposed by name (animation events and other data-driven calls). Returns false
    // when this component has no method of that name.
    bool CallMethod(const std::string& method);

    // Trigger callbacks, delivered inside the physics step to the components of both objects. One
    // left to these empty ones runs once, which marks it, and is passed over from then on: most
    // components of a trigger's object listen to none of them.
    virtual void OnTriggerEnter2D(Collider2D* /*other*/) { emptySteps_ |= kNoTriggerEnter; }
    virtual void OnTriggerStay2D(Collider2D* /*other*/) { emptySteps_ |= kNoTriggerStay; }
    virtual void OnTriggerExit2D(Collider2D* /*other*/) { emptySteps_ |= kNoTriggerExit; }
    enum class TriggerHook : unsigned char { Enter = 8, Stay = 16, Exit = 32 };
    // False once the hook turned out to be the empty one above.
    bool HasTriggerHook(TriggerHook hook) const { return !(emptySteps_ & static_cast<unsigned char>(hook)); }

protected:
    // Creation: once, when the object first becomes active in the hierarchy (at scene load, inside a
    // copy of a template, or later when switched on). Runs even if the component itself is disabled.
    virtual void Awake() {}
    // Every time the component becomes active and enabled, right after Awake the first time.
    virtual void OnEnable() {}
    // Once, before the component's first Update, after every Awake of the scene it was loaded with.
    virtual void Start() {}
    // Every frame while active and enabled; Time::deltaTime() is 0 when the time scale is 0.
    // A kind without its own step runs this empty one once, which marks it, and is not called again:
    // most components have no per-frame step, and a frame calls the rest only.
    virtual void Update() { emptySteps_ |= kNoUpdate; }
    // Every fixed step while active and enabled; frame time is the fixed step. Skipped at time scale 0.
    virtual void FixedUpdate() { emptySteps_ |= kNoFixedUpdate; }
    // Every frame after all Updates, animators and tweens.
    virtual void LateUpdate() { emptySteps_ |= kNoLateUpdate; }
    // Every time it stops being active and enabled: switched off, destroyed, or its scene unloaded.
    virtual void OnDisable() {}
    // Once, when the component or its object is destroyed, if Awake ran.
    virtual void OnDestroy() {}

    // Makes `method` callable through CallMethod.
    void ExposeMethod(const std::string& method, std::function<void()> fn);

private:
    enum EmptyStep : unsigned char {
        kNoUpdate = 1,
        kNoFixedUpdate = 2,
        kNoLateUpdate = 4,
        kNoTriggerEnter = static_cast<unsigned char>(TriggerHook::Enter),
        kNoTriggerStay = static_cast<unsigned char>(TriggerHook::Stay),
        kNoTriggerExit = static_cast<unsigned char>(TriggerHook::Exit),
    };

    GameObject* owner_ = nullptr;
    std::string typeName_;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool destroyed_ = false;
    bool destroyHooksRan_ = false;
    unsigned char emptySteps_ = 0;  // EmptyStep bits of the steps and trigger hooks left to the base
    int order_ = 0;                 // ExecutionOrder(), read once when the component is attached
    long long sequence_ = 0;        // creation order, ties broken by it
    std::map<std::string, std::function<void()>> methods_;

    friend class World;
    friend class GameObject;
};

}  // namespace engine
