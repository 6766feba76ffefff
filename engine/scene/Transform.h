#pragma once
#include <string_view>
#include <vector>

#include "engine/math/Affine2.h"
#include "engine/math/Vec2.h"

namespace engine {

class GameObject;

// Position, rotation (degrees, counter-clockwise) and scale of an object relative to its parent,
// and its place among its siblings. Every GameObject owns exactly one.
class Transform {
public:
    explicit Transform(GameObject* owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject* gameObject() const { return owner_; }

    Vec2 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vec2 p) {
        localPosition_ = p;
        LocalChanged();
    }
    float localRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees) {
        localRotation_ = degrees;
        LocalChanged();
    }
    Vec2 localScale() const { return localScale_; }
    void SetLocalScale(Vec2 s) {
        localScale_ = s;
        LocalChanged();
    }
    // Depth for drawing order among equal sorting orders; not part of the 2D maths.
    float localZ() const { return localZ_; }
    void SetLocalZ(float z) { localZ_ = z; }

    Vec2 position() const;
    void SetPosition(Vec2 world);
    float rotation() const;
    void SetRotation(float worldDegrees);
    // Product of the scales up the chain (sign included, so a mirrored parent shows as negative x).
    Vec2 lossyScale() const;

    const Affine2& LocalMatrix() const;
    Affine2 WorldMatrix() const;
    Vec2 TransformPoint(Vec2 local) const { return WorldMatrix().Apply(local); }
    Vec2 InverseTransformPoint(Vec2 world) const { return WorldMatrix().Inverse().Apply(world); }

    Transform* parent() const { return parent_; }
    // Keeps the world position when `worldPositionStays` (rotation and scale are kept only approximately
    // for skewed chains, which the game never builds).
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    Transform* root();

    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const { return children_.at(index); }
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // Finds a descendant by a path of child names such as "Render/Paper_Body/RightCollisionPos".
    // Inactive children are found too. Returns nullptr when any step is missing.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* ancestor) const;

private:
    void DetachFromParent();
    void LocalChanged() {
        localStale_ = true;
        worldStamp_ = 0;
    }
    // Brings the world matrix up to date and returns the stamp of the one in force.
    unsigned long long WorldStamp() const;

    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec2 localPosition_;
    float localRotation_ = 0;
    Vec2 localScale_{1, 1};
    float localZ_ = 0;
    // Colliders place themselves from every ancestor's matrix at every step and query; most never
    // move, so the sine and cosine are worked out again only after a change.
    mutable Affine2 localMatrix_;
    mutable bool localStale_ = true;
    // The world matrix as last worked out, stamped with a number no other matrix ever had (0: out of
    // date), and the parent's stamp it was worked out from. Most of the scenery never moves, and a
    // parent chain checked stamp by stamp costs far less than multiplied out at every ask.
    mutable Affine2 worldMatrix_;
    mutable unsigned long long worldStamp_ = 0;
    mutable unsigned long long parentStamp_ = 0;
    inline static unsigned long long lastStamp_ = 0;

    friend class World;
};

}  // namespace engine
