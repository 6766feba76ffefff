/*
 * Connects one animation curve to its target and writes sampled values there. Bind does the
 * lookups by path, component and field name once; Apply then samples the curve at a time and sends
 * the result to the transform or to the component field. A field is written through its stored
 * address when it lies inside the component, and otherwise through a fresh Reflect walk.
 */
#include "engine/animation/CurveBinding.h"

#include <cstdint>

#include "engine/animation/FieldWriter.h"
#include "engine/resources/SceneError.h"
#include "engine/scene/HookGuard.h"

namespace engine {
namespace {

// Components are far smaller than this; a field found outside that span is a temporary of Reflect().
constexpr std::uintptr_t kComponentSpan = 4096;

// Works on integers because ordering pointers into unrelated objects is unspecified. An offset of
// 4095 is accepted, 4096 is not.
bool InsideComponent(const Component* c, const void* field) {
    auto base = reinterpret_cast<std::uintptr_t>(c);
    auto at = reinterpret_cast<std::uintptr_t>(field);
    return at >= base && at - base < kComponentSpan;
}

// A number curve can drive a color only when it picks one channel (0 or more); a color curve needs
// a negative channel, meaning all four.
bool KindFits(CurveValueKind kind, ReflectedType type, int channel) {
    switch (kind) {
        case CurveValueKind::Number:
            return type == ReflectedType::Float || type == ReflectedType::Int ||
                   (type == ReflectedType::Color && channel >= 0);
        case CurveValueKind::Vec2: return type == ReflectedType::Vec2;
        case CurveValueKind::Color: return type == ReflectedType::Color && channel < 0;
        case CurveValueKind::Text: return type == ReflectedType::Text;
        case CurveValueKind::Bool: return type == ReflectedType::Bool;
    }
    return false;
}

// With several components of the same type, the first one is used.
Component* FindComponent(GameObject* object, const std::string& kind) {
    for (const auto& c : object->components())
        if (c->TypeName() == kind) return c.get();
    return nullptr;
}

}  // namespace

CurveBinding CurveBinding::Bind(const AnimationCurve& curve, size_t curveIndex, const AnimationClip& clip,
                                GameObject* root) {
    CurveBinding b;
    // Only the address is kept, so the curve, and the clip that owns it, must outlive the binding.
    b.curve_ = &curve;
    Transform* target = curve.path.empty() ? root->transform() : root->transform()->Find(curve.path);
    if (!target) return b;
    // Transform and active curves need no component, so they are complete once the object is
    // known.
    if (curve.property != CurveProperty::Field) {
        b.object_ = target->gameObject();
        return b;
    }
    Component* component = FindComponent(target->gameObject(), curve.component);
    if (!component) return b;

    FieldFinder finder(curve.field);
    component->Reflect(finder);
    const std::string place = "curves[" + std::to_string(curveIndex) + "]";
    // None also results when the name belongs to a kind the finder skips, such as a list or a
    // reference.
    if (finder.type() == ReflectedType::None)
        throw SceneError(clip.file(), place, curve.component + " has no field \"" + curve.field + "\"");
    if (!KindFits(curve.kind, finder.type(), curve.channel))
        throw SceneError(clip.file(), place,
                         "the keyframes do not fit field \"" + curve.field + "\" of " + curve.component);
    b.object_ = target->gameObject();
    b.component_ = component;
    b.type_ = finder.type();
    // Reflect may hand out a local copy whose address is dead once it returns. Leaving address_
    // null makes ApplyField walk Reflect again on each write.
    if (InsideComponent(component, finder.address())) b.address_ = finder.address();
    return b;
}

void CurveBinding::Apply(float t, float weight) const {
    if (!object_) return;
    // Text cannot be interpolated, so the key chosen for time t supplies its string whole.
    if (curve_->kind == CurveValueKind::Text) {
        ApplyField({}, &curve_->keys[AnimationClip::KeyAt(*curve_, t)].text, weight);
        return;
    }
    const std::array<float, 4> v = AnimationClip::Sample(*curve_, t);
    if (curve_->property == CurveProperty::Field) ApplyField(v, nullptr, weight);
    else ApplyTransform(v, weight);
}

// Blending starts from the present value, so successive writes build on each other: x at 0,
// written with 10 at weight 1 and then 20 at weight 0.5, ends at 15.
void CurveBinding::ApplyTransform(const std::array<float, 4>& v, float weight) const {
    GameObject* o = object_.get();
    Transform* tr = o->transform();
    auto blend = [weight](float from, float to) { return weight >= 1 ? to : from + (to - from) * weight; };
    Vec2 p = tr->localPosition();
    Vec2 s = tr->localScale();
    switch (curve_->property) {
        case CurveProperty::LocalPosition: tr->SetLocalPosition({blend(p.x, v[0]), blend(p.y, v[1])}); break;
        case CurveProperty::LocalPositionX: tr->SetLocalPosition({blend(p.x, v[0]), p.y}); break;
        // A single-axis curve carries its value in v[0], for Y as well as X.
        case CurveProperty::LocalPositionY: tr->SetLocalPosition({p.x, blend(p.y, v[0])}); break;
        case CurveProperty::Rotation: tr->SetLocalRotation(blend(tr->localRotation(), v[0])); break;
        case CurveProperty::Scale: tr->SetLocalScale({blend(s.x, v[0]), blend(s.y, v[1])}); break;
        case CurveProperty::ScaleX: tr->SetLocalScale({blend(s.x, v[0]), s.y}); break;
        case CurveProperty::ScaleY: tr->SetLocalScale({s.x, blend(s.y, v[0])}); break;
        case CurveProperty::Active:
            // SetActive is called only when the state really changes, not on each frame.
            if (weight > 0 && o->activeSelf() != (v[0] > 0.5f)) o->SetActive(v[0] > 0.5f);
            break;
        case CurveProperty::Field: break;
    }
}

void CurveBinding::ApplyField(const std::array<float, 4>& v, const std::string* text, float weight) const {
    Component* c = component_.get();
    if (!c) return;
    if (!address_) {
        FieldWriter writer(curve_->field, curve_->channel, v, text, weight);
        HookGuard::Run(c, "Reflect", [&] { c->Reflect(writer); });
        return;
    }
    // type_ was recorded together with address_, so it selects the cast that matches the field.
    // Enums were recorded as Int.
    switch (type_) {
        case ReflectedType::Bool: FieldWriter::Apply(*static_cast<bool*>(address_), v, weight); break;
        case ReflectedType::Int: FieldWriter::Apply(*static_cast<int*>(address_), v, weight); break;
        case ReflectedType::Float: FieldWriter::Apply(*static_cast<float*>(address_), v, weight); break;
        case ReflectedType::Text: FieldWriter::Apply(*static_cast<std::string*>(address_), text, weight); break;
        case ReflectedType::Vec2: FieldWriter::Apply(*static_cast<Vec2*>(address_), v, weight); break;
        case ReflectedType::Color:
            FieldWriter::Apply(*static_cast<Color*>(address_), curve_->channel, v, weight);
            break;
        case ReflectedType::None: break;
    }
}

}  // namespace engine
