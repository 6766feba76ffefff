#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/dressing/ParallaxCamera.h"
#include "game/dressing/ParallaxLayer.h"

// Moves its direct children that carry a ParallaxLayer as the camera moves.
class ParallaxBackground : public engine::Component {
public:
    engine::Ref<ParallaxCamera> parallaxCamera;
    std::vector<engine::Ref<ParallaxLayer>> parallaxLayers;

    void Reflect(engine::FieldVisitor& v) override;
    void Move(float delta);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The camera keeps a callback into this background; it must go when the background goes.
    engine::Ref<ParallaxCamera> registeredWith_;
};
