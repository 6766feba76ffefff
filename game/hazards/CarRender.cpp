#include "game/hazards/CarRender.h"

#include "engine/camera/Camera.h"
#include "engine/platform/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "game/hazards/Car.h"
#include "game/hazards/VehicleManager.h"

HOMEWARD_COMPONENT(CarRender);

bool CarRender::InView() {
    auto* picture = gameObject()->GetComponent<engine::SpriteRenderer>();
    engine::Camera* camera = engine::Camera::main();
    if (!picture || !camera) return false;
    engine::Vec2 lo, hi;
    picture->Bounds(lo, hi);
    engine::Rect view = camera->VisibleWorldRect(engine::Screen::width(), engine::Screen::height());
    engine::Vec2 top = view.Max();
    return hi.x >= view.min.x && lo.x <= top.x && hi.y >= view.min.y && lo.y <= top.y;
}

void CarRender::Update() {
    if (seen_ || !InView()) return;
    seen_ = true;
    Car* car = gameObject()->GetComponentInParent<Car>();
    VehicleManager* manager = VehicleManager::Instance();
    if (!car || !manager) return;
    engine::GameObject* sign =
        car->direction() == VehicleDirection::Right ? manager->signLeft.get() : manager->signRight.get();
    if (sign) sign->SetActive(false);
}
