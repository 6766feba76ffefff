/*
 * Builds a table from face state to picture path in Awake, and Change looks the path up for the
 * eyes renderer. Change therefore needs Awake to have run and eyesSpriteRenderer to be set.
 */
#include "game/player/FaceChanging.h"

#include <stdexcept>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/serial/FieldVisitor.h"

HOMEWARD_COMPONENT(FaceChanging);

namespace {
constexpr const char* kFacePath = "Images/Face";

FaceState FaceStateFromName(const std::string& name) {
    if (name == "Normal") return FaceState::Normal;
    if (name == "Nervous") return FaceState::Nervous;
    throw std::invalid_argument(std::string(kFacePath) + ": \"" + name + "\" is not a face state");
}
}  // namespace

void FaceChanging::Reflect(engine::FieldVisitor& v) {
    engine::ReflectRef(v, "eyesSpriteRenderer", eyesSpriteRenderer, "SpriteRenderer");
}

void FaceChanging::Awake() {
    for (const std::string& path : engine::Resources::List(kFacePath)) {
        // "Images/Face/Nervous" gives "Nervous". An unknown or repeated name throws, so a misnamed
        // picture shows up on loading.
        const std::string name = path.substr(path.find_last_of('/') + 1);
        engine::Log::Write(name + "item.name");
        if (!spritesDic.emplace(FaceStateFromName(name), path).second)
            throw std::invalid_argument(std::string(kFacePath) + ": two pictures named \"" + name + "\"");
    }
}

// at() throws when the state has no picture.
void FaceChanging::Change(FaceState faceState) { eyesSpriteRenderer->sprite = spritesDic.at(faceState); }
