/*
 * Collects the camera parts that other code reaches through this singleton, chiefly the two
 * markers between which vehicles drive.
 */
#include "game/hazards/CameraManager.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "engine/serial/FieldVisitor.h"

HOMEWARD_COMPONENT(CameraManager);

void CameraManager::Reflect(engine::FieldVisitor& v) {
    engine::ReflectRef(v, "leftCreatePosition", leftCreatePosition, "GameObject");
    engine::ReflectRef(v, "rightCreatePosition", rightCreatePosition, "GameObject");
    v.Field("virtualCameraName", virtualCameraName);
}

void CameraManager::Awake() {
    // This override replaces the base Awake, so the base step has to be called by hand.
    MonoSingleton::Awake();
    brain = gameObject()->GetComponent<engine::CameraBrain>();
    // The view keeps following while the game is slowed or paused.
    if (brain) brain->ignoreTimeScale = true;
    // The rig is a separate object found by name; if none matches, virtualCamera stays unset.
    if (engine::GameObject* cam = engine::World::Get().Find(virtualCameraName))
        virtualCamera = cam->GetComponent<engine::VirtualCamera>();
}
