#pragma once
#include <functional>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/math/Vec2.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Ref.h"
#include "game/world/InteractiveField.h"

class Shop;

// A door of a shop or of the home: with the umbrella up it lets the figure walk in from the street,
// and out again from inside its shop. Its children named "...Position..." are the walk points
// (street, doorway, room), on the walking line unless the name also holds "Vertical".
class Door : public InteractiveField {
public:
    engine::Ref<engine::GameObject> openIcon;
    std::vector<engine::Vec2> positions;
    engine::Ref<engine::Animator> animator;
    std::vector<engine::Ref<engine::SpriteRenderer>> spriteRenderers;
    engine::Ref<Shop> shop;
    bool inEvent = false;
    bool enterThisDoor = false;
    engine::Ref<engine::BoxCollider2D> boxCollider;
    engine::Vec2 originalBoxColliderSize;

    // The walks in and out belong to the sequences above the spots; whoever installs them sets this.
    // Entering walks `positions` in order; leaving walks the doorway then the street point.
    static inline std::function<void(Door& door, std::vector<engine::Vec2> positions, bool isEntering)>
        startDoorSequence;

    bool CheckCanOpen();
    void Entering();
    void Exiting();
    // The door no longer reacts: its area is switched off.
    void Unactive();
    void SetSemitransparent();
    void ChangeFade(float param);
    void ShowIcon(bool isShow);
    void ResetEvent(const std::any& payload);

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool PlayerInMyShop() const;
    float DoorFadeParam() const;
};
