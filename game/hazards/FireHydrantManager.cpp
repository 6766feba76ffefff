#include "game/hazards/FireHydrantManager.h"

#include "engine/serial/ComponentRegistry.h"
#include "game/hazards/FireHydrant.h"
#include "game/player/PlayerCollision.h"

HOMEWARD_COMPONENT(FireHydrantManager);

void FireHydrantManager::Start() {
    fireHydrants.clear();
    for (FireHydrant* h : gameObject()->GetComponentsInChildren<FireHydrant>(true)) fireHydrants.emplace_back(h);
}

void FireHydrantManager::Update() {
    if (!curFireHydrant) return;
    PlayerCollision* collision = PlayerCollision::Instance();
    bool blocks = collision && curFireHydrant->gameObject() && collision->fireHydantProtected();
    curFireHydrant->CheckSprites(blocks);
    if (curFireHydrant->imageProtected) curFireHydrant->imageProtected->SetActive(curFireHydrant->CheckEdge());
}
