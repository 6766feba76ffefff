#pragma once
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "game/sequences/EventActionAbstract.h"

// Switches an object on or off; a missing or destroyed object is skipped.
class ObjectActiveAction : public EventSystem::EventActionAbstract {
public:
    engine::Ref<engine::GameObject> activeObject;
    bool isTrue;

    ObjectActiveAction(engine::GameObject* activeObject, bool isTrue);
    void Handle() override;
};
