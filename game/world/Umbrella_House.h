#pragma once
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

// The umbrella in its stand at home: as worn as the figure's own, shown by its opacity.
class Umbrella_House : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> spriteRenderer;

protected:
    void OnEnable() override;
};
