#pragma once
#include "engine/math/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"

// Keeps a screen element over a moving world object, `offset` screen pixels away.
class UIFollow : public engine::Component {
public:
    engine::Ref<engine::GameObject> target;
    engine::Ref<engine::ui::RectTransform> rectTrans;
    engine::Vec2 offset{0, 0};

    engine::GameObject* Target() const { return target.get(); }
    void SetTarget(engine::GameObject* value);
    void OnSetTarget();
    void Follow();

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void Update() override;
};
