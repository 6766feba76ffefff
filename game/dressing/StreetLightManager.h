#pragma once
#include <vector>

#include "engine/render/Light2D.h"
#include "engine/scene/Ref.h"
#include "game/core/MonoSingleton.h"

// Over the street lamps: from the second evening on it lights every lamp below it, and the finale puts
// them all out together.
class StreetLightManager : public MonoSingleton<StreetLightManager> {
public:
    // Empty in the first level, where the lamps stay as placed.
    std::vector<engine::Ref<engine::Light2D>> lights;

    // Fades every street light out over two seconds.
    void Close();

protected:
    void Start() override;
};
