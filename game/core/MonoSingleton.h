#pragma once
#include "engine/scene/Component.h"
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

    virtual void Init() {}

  protected:
    void Awake() override {
        instance = static_cast<T*>(this);
        Init();
    }

  private:
    static inline engine::Ref<T> instance;
};
