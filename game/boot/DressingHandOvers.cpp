/*
 * Fills the ice pass's hook with freezing value over capacity, or 0 without a meter or a positive
 * capacity.
 */
#include "game/boot/DressingHandOvers.h"

#include "game/dressing/IceEffectPostProcess.h"
#include "game/flow/CollectWaterManager.h"

void DressingHandOvers::Install() {
    IceEffectPostProcess::freezing = [] {
        CollectWaterManager* water = CollectWaterManager::Instance();
        return water && water->freezingCapacity > 0 ? water->curFreezingValue / water->freezingCapacity : 0.f;
    };
}
