#pragma once
#include <vector>

#include "engine/scene/Ref.h"
#include "game/core/MonoSingleton.h"

class FireHydrant;
class FireHydrant_Water;

// Parent of the level's hydrants; remembers the one the figure last touched and the jet it stood in.
class FireHydrantManager : public MonoSingleton<FireHydrantManager> {
  public:
    engine::Ref<FireHydrant> curFireHydrant;
    engine::Ref<FireHydrant_Water> curWater;
    std::vector<engine::Ref<FireHydrant>> fireHydrants;

  protected:
    void Start() override;
    void Update() override;
};
