/*
 * Each frame, passes the umbrella's state to the current hydrant and shows its protected image
 * while the figure stands between the edges.
 */
#include "game/hazards/FireHydrantManager.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/hazards/FireHydrant.h"

HOMEWARD_COMPONENT(FireHydrantManager);

void FireHydrantManager::Start() {
    fireHydrants.clear();
    for (FireHydrant* h : gameObject()->GetComponentsInChildren<FireHydrant>(true)) fireHydrants.emplace_back(h);
}

void FireHydrantManager::Update() {
    if (!curFireHydrant) return;
    // The hook is empty until the figure hands it in, and that counts as not blocked.
    bool blocks = umbrellaBlocks && curFireHydrant->gameObject() && umbrellaBlocks();
    curFireHydrant->CheckSprites(blocks);
    if (curFireHydrant->imageProtected) curFireHydrant->imageProtected->SetActive(curFireHydrant->CheckEdge());
}

engine::Vec2 FireHydrantManager::BlockingPoint(const FireHydrant_Water* water, bool haveProtect) const {
    // Each hook serves only its own case: a blocking umbrella without a tip hook falls through to
    // the figure's position, not to contactPoint.
    if (haveProtect && umbrellaTop) return umbrellaTop();
    if (!haveProtect && contactPoint) return contactPoint(water);
    return figure ? figure->transform()->position() : engine::Vec2{};
}
