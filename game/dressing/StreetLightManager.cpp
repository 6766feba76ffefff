/*
 * Lights the street lamps at the start of a level and fades them out on request. Start collects
 * the lamps in lights and switches their objects on, except in level 1; Close works from that same
 * list, so it has lamps to fade only after Start has run.
 */
#include "game/dressing/StreetLightManager.h"

#include "engine/log/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "game/dressing/StoredLevel.h"

HOMEWARD_COMPONENT(StreetLightManager);

namespace {
constexpr float fadeOutTime = 2;
}

void StreetLightManager::Start() {
    if (StoredLevel::Read() == 1) return;  // dusk: the lamps are not on yet
    for (auto* light : gameObject()->GetComponentsInChildren<engine::Light2D>(true)) lights.emplace_back(light);
    engine::Log::Write("Current intensity: " + std::to_string(lights.size()));
    for (auto& light : lights) light->gameObject()->SetActive(true);
}

void StreetLightManager::Close() {
    // The usual outcome in level 1, where Start returns before collecting.
    if (lights.empty()) {
        engine::Log::Write("No lights found to animate.");
        return;
    }
    for (auto& ref : lights) {
        engine::Light2D* light = ref.get();
        if (!light) continue;
        // Each lamp gets its own tween from its present intensity to 0. The duration is shared, so
        // bright and dim lamps go dark together.
        engine::Tweens::To([light] { return light->intensity; }, [light](float v) { light->intensity = v; }, 0,
                           fadeOutTime)
            ->SetTarget(light);
    }
}
