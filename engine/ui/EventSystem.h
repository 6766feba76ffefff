#pragma once
#include <map>

#include "engine/math/Vec2.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/PointerEventData.h"

namespace engine::ui {

// Turns pointer input into UI events and keeps the current selection. The input side feeds it with
// PointerDown/Move/Up in screen pixels of the game area (origin top-left, y down; the video device
// maps window coordinates there). The mouse is pointer id -1 (kMouse); each touch finger uses its id.
//
// Events: enter/exit as the pointer moves over objects (touches enter on down and exit on up), down,
// up, click (up over the object it went down on), begin-drag/drag/end-drag once the pointer moved
// more than kDragThreshold pixels while down. Each goes to the receivers of the topmost raycast
// target under the pointer, or of the nearest parent that has receivers.
class EventSystem {
public:
    static constexpr int kMouse = -1;
    static constexpr float kDragThreshold = 10;

    static EventSystem& current();

    void PointerDown(int pointerId, Vec2 screen);
    void PointerMove(int pointerId, Vec2 screen);
    void PointerUp(int pointerId, Vec2 screen);
    // The confirm action: submits to the current selection.
    void Submit();

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    void SetSelectedGameObject(GameObject* object);
    // The object that would receive a pointer event at this point (null over nothing).
    GameObject* ReceiverAt(Vec2 screen);
    bool IsPointerOverUi(Vec2 screen) { return ReceiverAt(screen) != nullptr; }
    // Forgets pointers and selection (scene loads, tests).
    void Reset();

private:
    struct Pointer {
        Vec2 position;
        Vec2 pressPosition;
        Ref<GameObject> hover;
        Ref<GameObject> press;
        bool down = false;
        bool dragging = false;
    };
    PointerEventData Data(int id, const Pointer& p, Vec2 delta) const;
    void SetHover(int id, Pointer& p, GameObject* target);

    std::map<int, Pointer> pointers_;
    Ref<GameObject> selected_;
};

}  // namespace engine::ui
