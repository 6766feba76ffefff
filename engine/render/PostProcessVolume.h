#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/LiveList.h"

namespace engine {

// The screen's wet blur. `weight` 0 shows the picture sharp, 1 fully blurred; the strongest active
// global volume wins. The game sets the weight every frame as the figure gets wet.
class PostProcessVolume : public Component {
public:
    float weight = 0;
    bool isGlobal = true;
    float blurStrength = 1;  // how soft the picture gets at weight 1 (1 = an eighth of the resolution)

    void Reflect(FieldVisitor& v) override;
    // The ones switched on, for the draw system.
    static LiveList<PostProcessVolume>& Live();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
