/*
 * Works out world placement from local values and edits the parent and child links of the scene
 * tree. World getters combine the local values with the parent chain, and world setters convert
 * back to local ones. Matrices are cached: a local change zeroes the stamp, and descendants find
 * out by comparing stamps when they are next asked. A transform without a parent has its owner in
 * the World's root list instead, and reparenting keeps the two in step.
 */
#include "engine/scene/Transform.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine {

Vec2 Transform::position() const { return parent_ ? parent_->WorldMatrix().Apply(localPosition_) : localPosition_; }

void Transform::SetPosition(Vec2 world) {
    SetLocalPosition(parent_ ? parent_->WorldMatrix().Inverse().Apply(world) : world);
}

float Transform::rotation() const { return parent_ ? parent_->rotation() + localRotation_ : localRotation_; }

void Transform::SetRotation(float worldDegrees) {
    SetLocalRotation(parent_ ? worldDegrees - parent_->rotation() : worldDegrees);
}

Vec2 Transform::lossyScale() const {
    if (!parent_) return localScale_;
    Vec2 p = parent_->lossyScale();
    return {p.x * localScale_.x, p.y * localScale_.y};
}

const Affine2& Transform::LocalMatrix() const {
    if (localStale_) {
        localMatrix_ = Affine2::FromTRS(localPosition_, localRotation_, localScale_);
        localStale_ = false;
    }
    return localMatrix_;
}

Affine2 Transform::WorldMatrix() const {
    WorldStamp();
    return worldMatrix_;
}

// Asks the chain above first, so the parent's matrix is current before it is multiplied in. Stamps
// come from one shared counter: when the parent goes from stamp 7 to 12, a child still holding
// parentStamp_ 7 recomputes and takes 13, which makes its own children recompute in turn.
unsigned long long Transform::WorldStamp() const {
    const unsigned long long parentStamp = parent_ ? parent_->WorldStamp() : 0;
    if (worldStamp_ == 0 || parentStamp != parentStamp_) {
        worldMatrix_ = parent_ ? parent_->worldMatrix_ * LocalMatrix() : LocalMatrix();
        parentStamp_ = parentStamp;
        worldStamp_ = ++lastStamp_;
    }
    return worldStamp_;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // A parent inside our own subtree would make a cycle.
    if (newParent && newParent->IsChildOf(this)) return;
    // Read before detaching, because all three values depend on the old parent.
    Vec2 worldPos = position();
    float worldRot = rotation();
    Vec2 worldScale = lossyScale();

    DetachFromParent();
    World::Get().HierarchyMoved();
    worldStamp_ = 0;
    parent_ = newParent;
    if (newParent) newParent->children_.push_back(this);
    else World::Get().AddRoot(owner_);

    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vec2 ps = newParent ? newParent->lossyScale() : Vec2{1, 1};
        // Divides out the new parent's scale per axis: world scale 6 under a parent scale of 2
        // becomes local 3. Where the parent's scale is zero, the world value is stored undivided.
        SetLocalScale({ps.x != 0 ? worldScale.x / ps.x : worldScale.x, ps.y != 0 ? worldScale.y / ps.y : worldScale.y});
    }
    owner_->HierarchyChanged();
}

void Transform::DetachFromParent() {
    if (parent_) {
        auto& list = parent_->children_;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
        parent_ = nullptr;
        worldStamp_ = 0;
    } else {
        World::Get().RemoveRoot(owner_);
    }
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

int Transform::GetSiblingIndex() const {
    if (parent_) {
        auto& list = parent_->children_;
        return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
    }
    auto& roots = World::Get().roots();
    return static_cast<int>(std::find(roots.begin(), roots.end(), owner_) - roots.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;  // roots keep their creation order
    auto& list = parent_->children_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    // The transform has already left the list, so the index counts among the others: moving A in
    // A, B, C to 2 gives B, C, A, and the 3 passed by SetAsLastSibling is clamped to 2.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
    World::Get().HierarchyMoved();
}

void Transform::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view step = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Leading, doubled and trailing slashes are skipped, and an empty path yields this
        // transform itself.
        if (step.empty()) continue;
        const Transform* next = nullptr;
        for (Transform* child : at->children_) {
            if (child->owner_->name == step && !child->owner_->destroyed()) {
                next = child;
                break;
            }
        }
        if (!next) return nullptr;
        at = next;
    }
    return const_cast<Transform*>(at);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

}  // namespace engine
