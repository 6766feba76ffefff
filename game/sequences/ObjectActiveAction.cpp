/*
 * Applies the stored active flag when the step runs, and ends the step even when there is nothing
 * to switch.
 */
#include "game/sequences/ObjectActiveAction.h"

ObjectActiveAction::ObjectActiveAction(engine::GameObject* activeObject_, bool isTrue_)
    : activeObject(activeObject_), isTrue(isTrue_) {}

void ObjectActiveAction::Handle() {
    if (activeObject && !activeObject->destroyed()) activeObject->SetActive(isTrue);
    EventEnd();
}
