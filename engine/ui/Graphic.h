#pragma once
#include "engine/math/Color.h"
#include "engine/render/RenderBackend.h"
#include "engine/scene/Component.h"

namespace engine::ui {

class RectTransform;

// Something a canvas draws in its RectTransform: images and texts. With `raycastTarget` it also
// catches pointer events. A Selectable on the same object tints it by its state (`stateTint`).
class Graphic : public Component {
public:
    Color color{1, 1, 1, 1};
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
    // `canvasScale` is output pixels per canvas unit.
    virtual void DrawGraphic(RenderBackend& backend, float canvasScale) = 0;
    virtual void ReleaseTextures() {}
    void SetStateTint(Color tint) { stateTint_ = tint; }
    Color stateTint() const { return stateTint_; }
    Color drawColor() const {
        return {color.r * stateTint_.r, color.g * stateTint_.g, color.b * stateTint_.b, color.a * stateTint_.a};
    }

protected:
    void ReflectGraphic(FieldVisitor& v);
    void Awake() override;

private:
    Color stateTint_{1, 1, 1, 1};
};

}  // namespace engine::ui
