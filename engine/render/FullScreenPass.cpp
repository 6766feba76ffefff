/*
 * Keeps the one shared list of enabled passes, joined in OnEnable and left in OnDisable, and hands
 * each stored field to a visitor.
 */
#include "engine/render/FullScreenPass.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"

namespace engine {

HOMEWARD_COMPONENT(FullScreenPass);

// Built on first call, so static initialisation order doesn't matter.
LiveList<FullScreenPass>& FullScreenPass::Live() {
    static LiveList<FullScreenPass> live;
    return live;
}

void FullScreenPass::OnEnable() { Live().Add(this); }

void FullScreenPass::OnDisable() { Live().Remove(this); }

void FullScreenPass::Reflect(FieldVisitor& v) {
    v.Field("tint", tint);
    v.Resource("overlay", overlay, "sprite");
    v.Field("overlayOpacity", overlayOpacity);
    v.Field("intensity", intensity);
}

}  // namespace engine
