/*
 * Keeps the current checkpoint index and resolves it to an object of the loaded level. OnGameStart
 * rebuilds the map from the children of "Map", SetRecoveryPoint moves the index when a checkpoint
 * is used, and GetCurPoint joins the two. OnLevelChange sets the index back to 0, so a checkpoint
 * of the old level is not looked up in the next one.
 */
#include "game/flow/UmbrellaRecoveryPointManager.h"

#include <stdexcept>

#include "engine/log/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "game/flow/UmbrellaRecoveryPoint.h"

HOMEWARD_COMPONENT(UmbrellaRecoveryPointManager);

void UmbrellaRecoveryPointManager::SetUmbrellaRecoveryPointIndex(int value) {
    umbrellaRecoveryPointIndex = value;
    engine::Log::Write("OnChangeumbrellaRecoveryPointIndex" + std::to_string(value));
}

void UmbrellaRecoveryPointManager::Start() { engine::Log::Write("Start OnChangeumbrellaRecoveryPointIndex"); }

void UmbrellaRecoveryPointManager::OnGameStart() {
    // Cleared before the search for the map object, so a scene without "Map" ends with no
    // checkpoints rather than those of an earlier load.
    allPoints.clear();
    engine::GameObject* map = engine::World::Get().Find("Map");
    if (!map) return;
    for (UmbrellaRecoveryPoint* point : map->GetComponentsInChildren<UmbrellaRecoveryPoint>()) {
        // Indexes are unique per level; a second point with the same index is a level-data fault.
        if (!allPoints.emplace(point->index, point).second)
            throw std::logic_error("two checkpoints with index " + std::to_string(point->index));
        engine::Log::Write(std::to_string(point->index) +
                           "-----------------  umbrellaRecoveryPointIndex allPoints.Count");
    }
}

void UmbrellaRecoveryPointManager::OnLevelChange() {
    // A checkpoint numbered 0 would count as current from the start of a level, so the intro runs
    // only if no point uses that index.
    SetUmbrellaRecoveryPointIndex(0);
    engine::Log::Write("-----------------  OnLevelChange");
}

std::string UmbrellaRecoveryPointManager::AllPointsText() const {
    std::string text = "{";
    for (const auto& [index, point] : allPoints) {
        // The text starts as "{", so a length above 1 means an entry is already there and needs a
        // separator, as in "{1: ..., 2: null}".
        if (text.size() > 1) text += ", ";
        text += std::to_string(index) + ": " + (point ? point->ToString() : std::string("null"));
    }
    return text + "}";
}

UmbrellaRecoveryPoint* UmbrellaRecoveryPointManager::GetCurPoint() {
    int index = umbrellaRecoveryPointIndex;
    engine::Log::Write(std::to_string(index) + "umbrellaRecoveryPointIndex" + AllPointsText());
    // An index without an entry is a normal case and gives null, which the restart code takes as
    // no checkpoint reached.
    auto it = allPoints.find(index);
    return it == allPoints.end() ? nullptr : it->second.get();
}

void UmbrellaRecoveryPointManager::SetRecoveryPoint(int index) {
    engine::Log::Write(std::to_string(index) + "umbrellaRecoveryPointIndex SetRecoveryPoint");
    SetUmbrellaRecoveryPointIndex(index);
}
