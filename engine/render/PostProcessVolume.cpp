/*
 * Makes the screen blur a registered component, keeps a list of the volumes that are switched on,
 * and hands its three settings to a FieldVisitor under their field names.
 */
#include "engine/render/PostProcessVolume.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"

namespace engine {

HOMEWARD_COMPONENT(PostProcessVolume);

// Built on first call, so it is ready for whichever volume is enabled first.
LiveList<PostProcessVolume>& PostProcessVolume::Live() {
    static LiveList<PostProcessVolume> live;
    return live;
}

void PostProcessVolume::OnEnable() { Live().Add(this); }

void PostProcessVolume::OnDisable() { Live().Remove(this); }

void PostProcessVolume::Reflect(FieldVisitor& v) {
    v.Field("weight", weight);
    v.Field("isGlobal", isGlobal);
    v.Field("blurStrength", blurStrength);
}

}  // namespace engine
