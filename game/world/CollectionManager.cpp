/*
 * Counts the goods gained: each Event_Collecting raises the owned number or starts it at 1, then
 * Event_CollectionRefresh tells listeners to reread.
 */
#include "game/world/CollectionManager.h"

#include "game/core/DEF.h"
#include "game/core/EventCenter.h"

HOMEWARD_COMPONENT(CollectionManager);

void CollectionManager::Awake() {
    MonoSingleton::Awake();
    EventCenter::Instance().AddEventListener<GoodData>(DEF::Event_Collecting, this, &CollectionManager::OnCollecting);
}

void CollectionManager::OnDestroy() {
    EventCenter::Instance().RemoveEventListener<GoodData>(DEF::Event_Collecting, this,
                                                          &CollectionManager::OnCollecting);
}

void CollectionManager::OnCollecting(const GoodData& goodData) {
    auto owned = ownObjects.find(goodData.id);
    if (owned != ownObjects.end()) {
        ++owned->second.number;
    } else {
        // Both maps gain their entry together; a second copy of the good only raises number to 2.
        ownObjects[goodData.id] = GoodInfo{&goodData, 1};
        allObjects.emplace(goodData.id, &goodData);
    }
    // Raised after the maps change, so listeners read the new counts.
    EventCenter::Instance().EventTrigger(DEF::Event_CollectionRefresh);
}
