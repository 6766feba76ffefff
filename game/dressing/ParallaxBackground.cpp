/*
 * Passes the camera's movement on to the parallax layers. Awake finds the camera, registers a
 * callback with it and collects the direct children that have a layer. The camera then calls Move
 * through that callback, and Move hands the same delta to each layer. OnDestroy takes the callback
 * off again.
 */
#include "game/dressing/ParallaxBackground.h"

#include "engine/camera/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/serial/FieldVisitor.h"

HOMEWARD_COMPONENT(ParallaxBackground);

namespace {
// The callback's owner, so the background can take its own callback off the camera again.
struct Registered {
    ParallaxBackground* owner;
    void operator()(float delta) const { owner->Move(delta); }
};
}  // namespace

void ParallaxBackground::Reflect(engine::FieldVisitor& v) {
    engine::ReflectRef(v, "parallaxCamera", parallaxCamera, "ParallaxCamera");
}

void ParallaxBackground::Awake() {
    // A camera set in the scene wins; the main camera is only the fallback.
    if (!parallaxCamera)
        if (engine::Camera* main = engine::Camera::main())
            parallaxCamera = main->gameObject()->GetComponent<ParallaxCamera>();
    if (parallaxCamera) {
        parallaxCamera->onCameraTranslate.push_back(Registered{this});
        // Remembered apart from the public parallaxCamera, so OnDestroy still finds the right list
        // if that field is changed later.
        registeredWith_ = parallaxCamera;
    }
    parallaxLayers.clear();
    const auto& children = transform()->children();
    for (size_t i = 0; i < children.size(); ++i) {
        engine::GameObject* child = children[i]->gameObject();
        auto* layer = child->GetComponent<ParallaxLayer>();
        if (!layer) continue;
        // The number is the child's place among all children, so names can skip: with no layer on
        // child 1, the names are Layer-0 and Layer-2.
        child->name = "Layer-" + std::to_string(i);
        parallaxLayers.emplace_back(layer);
    }
}

void ParallaxBackground::OnDestroy() {
    if (!registeredWith_) return;
    auto& callbacks = registeredWith_->onCameraTranslate;
    // std::function has no equality between two functions, so the owner is read from the stored
    // Registered. target gives null for another kind of callback, and those stay.
    std::erase_if(callbacks, [this](const std::function<void(float)>& f) {
        const Registered* r = f.target<Registered>();
        return r && r->owner == this;
    });
}

void ParallaxBackground::Move(float delta) {
    for (auto& layer : parallaxLayers)
        if (layer) layer->Move(delta);
}
