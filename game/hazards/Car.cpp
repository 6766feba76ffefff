/*
 * Drives one vehicle across the view. Awake fits wheel and spray speed to the driving speed, Init
 * places the vehicle beyond the marker it starts from, and Update moves it until it is past the
 * opposite marker and destroys it. OnDestroy then reports it to the vehicle manager.
 */
#include "game/hazards/Car.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/time/Time.h"
#include "game/hazards/CameraManager.h"
#include "game/hazards/Tire.h"
#include "game/hazards/VehicleManager.h"

HOMEWARD_COMPONENT(Car);

void Car::Reflect(engine::FieldVisitor& v) {
    v.Field("tireRotateDirection", tireRotateDirection);
    engine::ReflectEnum(v, "vehicleType", vehicleType, {{1, "Bicycle"}, {2, "Motorcycle"}, {3, "Car"}, {4, "Truck"}});
    v.Field("movingSpeed", movingSpeed);
    v.Field("reduceDurability", reduceDurability);
    v.Field("preSecondAddWater", preSecondAddWater);
    v.Field("splashAudio", splashAudio);
}

void Car::Awake() {
    // Speed 3 is the reference at which wheels and spray run at their set rate. With the defaults
    // this gives 270 * 2 / 3 = 180 degrees per second. The result overwrites the base value, so
    // the line must run only once, and a later change of movingSpeed does not reach the wheels.
    rotateSpeed = rotateSpeed * movingSpeed / 3;
    sprites.clear();
    for (auto* s : gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true)) sprites.emplace_back(s);
    tires.clear();
    for (Tire* t : gameObject()->GetComponentsInChildren<Tire>(true)) {
        tires.emplace_back(t);
        if (t->sprayAnim) t->sprayAnim->SetSpeed(movingSpeed / 3);
    }
}

void Car::Init(VehicleDirection dir, float offsetZ) {
    direction_ = dir;
    CameraManager* cameras = CameraManager::Instance();
    float x;
    if (dir == VehicleDirection::Left) {
        // A vehicle driving left starts at the right marker: with that marker at x = 20 and an
        // offset of 5 it begins at 25, outside the marked stretch.
        x = cameras->rightCreatePosition->transform()->position().x + createPositionOffset;
    } else {
        // The pictures are used unmirrored for driving left, so a vehicle driving right is
        // flipped.
        transform()->SetLocalScale({-1, 1});
        x = cameras->leftCreatePosition->transform()->position().x - createPositionOffset;
    }
    engine::Transform* parent = transform()->parent();
    // Height and depth come from the parent, and offsetZ then separates vehicles sharing that
    // parent.
    float y = parent ? parent->position().y : transform()->position().y;
    float z = parent ? parent->localZ() : 0.f;
    transform()->SetPosition({x, y});
    transform()->SetLocalZ(z + offsetZ);
    VehicleManager* vehicles = VehicleManager::Instance();
    // The figureInShop hook may be empty, so it is tested before the call. The shop is checked
    // only here, when the vehicle is placed.
    if (vehicles && vehicles->figureInShop && vehicles->figureInShop()) Translucent(0.7f);
}

void Car::Update() {
    float dt = engine::Time::deltaTime();
    // A tireRotateDirection of -1 reverses the spin without touching the direction of travel.
    float sign = static_cast<float>(static_cast<int>(direction_) * tireRotateDirection);
    for (auto& tire : tires) {
        if (!tire) continue;
        engine::Transform* t = tire->transform();
        t->SetLocalRotation(t->localRotation() + dt * rotateSpeed * -sign);
    }
    engine::Vec2 p = transform()->position();
    p.x += (direction_ == VehicleDirection::Left ? -1.f : 1.f) * movingSpeed * dt;
    transform()->SetPosition(p);
    CameraManager* cameras = CameraManager::Instance();
    if (!cameras) return;
    // The markers are read anew each frame, so the limit follows them if they move.
    bool past = direction_ == VehicleDirection::Right
                    ? p.x > cameras->rightCreatePosition->transform()->position().x + createPositionOffset
                    : p.x < cameras->leftCreatePosition->transform()->position().x - createPositionOffset;
    if (past) engine::World::Get().Destroy(gameObject());
}

void Car::DrawInBand(int bandsUp) {
    // Adds to the present order, so calls accumulate: two bands at three orders each raise every
    // picture by 6 and keep their order among themselves.
    for (auto& s : sprites)
        if (s) s->sortingOrder += bandsUp * ordersPerVehicle;
}

void Car::Translucent(float alpha) {
    // Replaces the whole colour, so a tint set earlier is lost along with the old alpha.
    for (auto& s : sprites)
        if (s) s->color = engine::Color{1, 1, 1, alpha};
}

void Car::OnDestroy() {
    VehicleManager* manager = VehicleManager::Instance();
    if (manager) manager->OnVehicleDestroy(gameObject());
}
