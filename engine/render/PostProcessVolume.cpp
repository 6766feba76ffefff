#include "engine/render/PostProcessVolume.h"

#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"

namespace engine {

HOMEWARD_COMPONENT(PostProcessVolume);

void PostProcessVolume::Reflect(FieldVisitor& v) {
    v.Field("weight", weight);
    v.Field("isGlobal", isGlobal);
    v.Field("blurStrength", blurStrength);
}

}  // namespace engine
