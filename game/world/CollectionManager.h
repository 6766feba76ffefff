#pragma once
#include <map>

#include "game/core/MonoSingleton.h"
#include "game/data/GoodData.h"
#include "game/world/GoodInfo.h"

// The goods gained in this level. A purchase raises "Event_Collecting" with the good's row of the
// goods table; the collection keeps a pointer to that row, so the raiser passes the table's own row.
class CollectionManager : public MonoSingleton<CollectionManager> {
public:
    // Every good gained in this level, by id; never shrinks.
    std::map<int, const GoodData*> allObjects;
    // The goods owned, by id; readers walk it in id order.
    std::map<int, GoodInfo> ownObjects;

    void OnCollecting(const GoodData& goodData);

protected:
    void Awake() override;
    void OnDestroy() override;
};
