#pragma once
#include <string>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/LiveList.h"

namespace engine {

// A pass over the whole world picture after the blur and before the UI: the picture is multiplied by
// `tint` and then `overlay` (a picture stretched over the screen) is laid on top at `overlayOpacity`.
// The ice effect of level 3 is one of these; it does nothing while disabled.
class FullScreenPass : public Component {
public:
    Color tint{1, 1, 1, 1};
    std::string overlay;  // resource path, may be empty
    float overlayOpacity = 1;
    float intensity = 1;  // 0..1, blends the whole pass in and out

    void Reflect(FieldVisitor& v) override;
    // The ones switched on, for the draw system.
    static LiveList<FullScreenPass>& Live();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
