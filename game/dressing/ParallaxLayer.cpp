/*
 * Shifts a layer against the incoming delta, scaled by its factor, and leaves y alone.
 */
#include "game/dressing/ParallaxLayer.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/serial/FieldVisitor.h"

HOMEWARD_COMPONENT(ParallaxLayer);

void ParallaxLayer::Reflect(engine::FieldVisitor& v) { v.Field("parallaxFactor", parallaxFactor); }

void ParallaxLayer::Move(float delta) {
    engine::Vec2 p = transform()->localPosition();
    // A camera going from x 10 to 12 sends -2; factor 0.5 then moves the layer by +1, half as far.
    transform()->SetLocalPosition({p.x - parallaxFactor * delta, p.y});
}
