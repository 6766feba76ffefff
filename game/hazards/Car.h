#pragma once
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Ref.h"
#include "game/core/VehicleType.h"
#include "game/hazards/VehicleDirection.h"

class Tire;

// One vehicle: drives across the view from its creation marker and removes itself past the far one.
// A child carries its splash zone, a trigger area tagged "Spray".
class Car : public engine::Component {
public:
    int tireRotateDirection = 1;
    std::vector<engine::Ref<Tire>> tires;
    VehicleType vehicleType = VehicleType::Bicycle;
    float movingSpeed = 2;
    float reduceDurability = 1;
    float preSecondAddWater = 1;
    bool splashAudio = false;
    float rotateSpeed = 270;
    float createPositionOffset = 5;
    std::vector<engine::Ref<engine::SpriteRenderer>> sprites;
    // How many sorting orders one vehicle's pictures take (its spray, body and wheels): the renderer sorts
    // by order before depth, so each vehicle further back draws a whole band lower.
    int ordersPerVehicle = 3;

    VehicleDirection direction() const { return direction_; }
    void SetDirection(VehicleDirection d) { direction_ = d; }

    void Init(VehicleDirection dir, float offsetZ);
    // Lifts every picture of the vehicle by `bandsUp` bands, so it draws whole in front of the vehicles in
    // lower bands instead of interleaving its wheels and rider with their bodies.
    void DrawInBand(int bandsUp);
    void Translucent(float alpha);

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    VehicleDirection direction_ = VehicleDirection::Left;
};
