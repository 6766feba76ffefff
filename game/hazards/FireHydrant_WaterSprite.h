#pragma once
#include "engine/math/Vec2.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class FireHydrant_Water;

// One drawn piece of a jet, from the nozzle out to its far end; its mask, pivoted at the nozzle,
// narrows so the piece ends where something stands in the water.
class FireHydrant_WaterSprite : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Ref<engine::SpriteMask> spriteMask;
    engine::Ref<engine::GameObject> edge;
    engine::Ref<engine::GameObject> startEdge;
    float edgeX = 0;
    float startEdgeX = 0;
    float waterX = 0;
    bool isLeft = false;
    engine::Ref<FireHydrant_Water> fireHydrantWater;

    void Init(bool left, float centerX, FireHydrant_Water* water);
    // Cuts the piece at `p` when it lies on the piece; otherwise shows it whole.
    void Check(engine::Vec2 p);
    void Recover();
};
