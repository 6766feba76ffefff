#pragma once
#include <functional>
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/scene/GameObject.h"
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
    // The figure, handed in by itself when it is created: the hydrants measure where it stands,
    // and every frame ask whether its umbrella blocks the current hydrant's jet.
    engine::Ref<engine::GameObject> figure;
    std::function<bool()> umbrellaBlocks;
    // Where the figure meets a jet: the umbrella's tip, and the figure's side facing the jet.
    std::function<engine::Vec2()> umbrellaTop;
    std::function<engine::Vec2(const FireHydrant_Water*)> contactPoint;

    // The point a jet is cut at; the figure's own position while it has not said more.
    engine::Vec2 BlockingPoint(const FireHydrant_Water* water, bool haveProtect) const;

protected:
    void Start() override;
    void Update() override;
};
