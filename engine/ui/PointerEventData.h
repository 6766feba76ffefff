#pragma once
#include "engine/math/Vec2.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

// One pointer event. Positions are screen pixels of the game area (origin top-left, y down).
// The mouse is pointer id -1; touch fingers have their own ids from 0.
struct PointerEventData {
    int pointerId = -1;
    Vec2 position;
    Vec2 delta;
    Vec2 pressPosition;
    bool dragging = false;
    GameObject* pointerPress = nullptr;  // the object the pointer went down on
    GameObject* pointerEnter = nullptr;  // the object under the pointer
};

}  // namespace engine::ui
