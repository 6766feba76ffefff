/*
 * Shortens one piece of a hydrant jet where a point stands in it. Init stores the edges and nozzle
 * position once; each Check then turns the point into a cut share for the mask and has the owning
 * jet change or restore its ground splash.
 */
#include "game/hazards/FireHydrant_WaterSprite.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/hazards/FireHydrant_Water.h"

HOMEWARD_COMPONENT(FireHydrant_WaterSprite);

namespace {
// A cut this close to the far end still reaches the ground: the splash there stays.
constexpr float kSplashKept = 0.1f;
}  // namespace

void FireHydrant_WaterSprite::Init(bool left, float centerX, FireHydrant_Water* water) {
    spriteRenderer = gameObject()->GetComponent<engine::SpriteRenderer>();
    spriteMask = gameObject()->GetComponentInChildren<engine::SpriteMask>(true);
    if (engine::Transform* e = transform()->Find("Edge")) edge = e->gameObject();
    if (engine::Transform* s = transform()->Find("StartEdge")) startEdge = s->gameObject();
    edgeX = edge ? edge->transform()->position().x : transform()->position().x;
    startEdgeX = startEdge ? startEdge->transform()->position().x : transform()->position().x;
    waterX = centerX;
    isLeft = left;
    fireHydrantWater = water;
}

void FireHydrant_WaterSprite::Check(engine::Vec2 p) {
    const float x = p.x;
    const bool hit = isLeft ? edgeX <= x && x <= startEdgeX : startEdgeX <= x && x <= edgeX;
    if (!hit) {
        Recover();
        // Only a piece with a 4 in its name restores the splash on a miss; other pieces just widen
        // their own mask.
        if (gameObject()->name.find('4') != std::string::npos && fireHydrantWater) fireHydrantWater->RecoverBottom();
        return;
    }
    // The share cut off, counted from the far end: a left piece with edgeX 2, waterX 10 and x 4
    // gives 2 / 8 = 0.25, so the mask scales to 0.75.
    const float ratio = isLeft ? (x - edgeX) / (waterX - edgeX) : (edgeX - x) / (edgeX - waterX);
    if (ratio > 1) return;
    if (ratio > kSplashKept && fireHydrantWater) fireHydrantWater->SetBottom();
    if (spriteMask) spriteMask->transform()->SetLocalScale({1 - ratio, 1});
}

void FireHydrant_WaterSprite::Recover() {
    if (spriteMask) spriteMask->transform()->SetLocalScale({1, 1});
}
