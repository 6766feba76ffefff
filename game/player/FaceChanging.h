#pragma once
#include <map>
#include <string>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/player/FaceState.h"

// Swaps the eyes picture by face state; the pictures are every file under "Images/Face", each named
// after a FaceState value.
class FaceChanging : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> eyesSpriteRenderer;
    std::map<FaceState, std::string> spritesDic;

    void Change(FaceState faceState);

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void Awake() override;
};
