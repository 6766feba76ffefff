/*
 * Switches its object on or off in Start, by comparing the platform it is meant for with the
 * device answer from PlatformManager.
 */
#include "game/input/mobile/PlatformControl.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/serial/FieldVisitor.h"
#include "game/input/mobile/PlatformManager.h"

HOMEWARD_COMPONENT(PlatformControl);

void PlatformControl::Reflect(engine::FieldVisitor& v) {
    engine::ReflectEnum(v, "type", type, {{0, "Mobile"}, {1, "PC"}});
}

void PlatformControl::Start() {
    bool mobile = PlatformManager::MobileDevice();
    gameObject()->SetActive(type == PlatformType::PC ? !mobile : mobile);
}
