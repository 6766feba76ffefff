#pragma once
#include <array>
#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/FieldFinder.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace engine {

// One curve of a clip tied to the object (and component field) it drives under one animator.
// Resolved once; applying a sample touches only the target.
class CurveBinding {
public:
    // A missing child or component leaves the binding empty (it then writes nothing); a field the
    // component does not reflect, or of a type the keys cannot fill, throws SceneError naming the clip.
    static CurveBinding Bind(const AnimationCurve& curve, size_t curveIndex, const AnimationClip& clip,
                             GameObject* root);

    bool bound() const { return object_.get() != nullptr; }
    // Writes the curve's value at clip time `t`, blended by `weight` for continuous values.
    void Apply(float t, float weight) const;

private:
    void ApplyTransform(const std::array<float, 4>& v, float weight) const;
    void ApplyField(const std::array<float, 4>& v, const std::string* text, float weight) const;

    const AnimationCurve* curve_ = nullptr;
    Ref<GameObject> object_;
    Ref<Component> component_;  // Field curves only
    ReflectedType type_ = ReflectedType::None;
    void* address_ = nullptr;  // the field inside the component; null = write through Reflect
};

}  // namespace engine
