#pragma once
#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"

// Shows the picture for the controller in use (indexed by ControllerType: none, PlayStation, Xbox,
// touch) on the world sprite or, without one, the UI image of its object.
class ControllerIcon : public engine::Component {
public:
    std::vector<std::string> sprites;

    void Reflect(engine::FieldVisitor& v) override;
    void CheckType();
    // The picture its object shows now.
    std::string ShownSprite() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    engine::Ref<engine::ui::Image> _image;
};
