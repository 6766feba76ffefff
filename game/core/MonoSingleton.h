#pragma once
#include <typeinfo>

#include "engine/log/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Ref.h"
#include "engine/scene/World.h"

// Base of every manager that lives on a scene object; T is the manager's own class.
//
// Instance() answers from a slot that reads empty once its manager is destroyed. An empty slot
// is filled by searching the loaded scenes for the first active T (switched-off objects are not
// found), and Init() runs on what was found. Instance() stays empty when there is none.
//
// Creation: the base Awake() puts this manager in the slot (replacing what was there) and calls
// Init(). A manager that declares its own creation step overrides Awake() without calling the
// base; its slot is then filled by the first read of Instance(). There is no duplicate check.
// Init() may therefore run twice, so overrides must be harmless when repeated.
//
// Require() is Instance() for a caller that needs the manager to do its work. A scene without the
// manager is a fault in its make-up: Require() logs one line naming the missing manager (once, not
// every frame, until the manager is found again) and returns null, and the caller skips the work.
template <class T>
class MonoSingleton : public engine::Component {
public:
    static T* Instance() {
        if (!instance) {
            T* found = engine::World::Get().FindObjectOfType<T>();
            instance = found;
            if (found) static_cast<MonoSingleton*>(found)->Init();
        }
        return instance.get();
    }

    static T* Require() {
        T* found = Instance();
        if (found) {
            faultLogged = false;
        } else if (!faultLogged) {
            faultLogged = true;
            engine::Log::Fault("Missing manager: no active " + engine::ComponentRegistry::NameOf(typeid(T)) +
                               " in the loaded scenes");
        }
        return found;
    }

    virtual void Init() {}

protected:
    void Awake() override {
        instance = static_cast<T*>(this);
        Init();
    }

private:
    static inline engine::Ref<T> instance;
    static inline bool faultLogged = false;
};
