#pragma once
#include "game/core/MonoSingleton.h"

// Applies the current checkpoint when a level scene is loaded: the figure starts there with
// control at once, or, without a checkpoint, the intro runs with a brand-new umbrella.
class RestartManager : public MonoSingleton<RestartManager> {
public:
    void OnLevelLoad();
};
