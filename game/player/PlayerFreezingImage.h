#pragma once
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

// One of the frost pictures on the figure; white with the cold as its opacity.
class PlayerFreezingImage : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> spriteRenderer;

    // Finds its own picture.
    void Init();
    void SetFreezing(float value);
};
