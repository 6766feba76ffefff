#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Ref.h"
#include "game/core/MonoSingleton.h"

class Car;
class FireHydrant_Water;
class Umbrella;

// The figure's contact logic: turns the trigger areas its collider overlaps into the flags the
// wetness meter reads (a vehicle splash or hydrant spray is wetting it, it is sheltered), decides
// whether the umbrella shields it, wears the umbrella against vehicles, drives the splash sounds,
// passes ice, section and ending areas on. Lives on the figure's root beside PlayerController.
//
// Expects the children "Render/Paper_Body/RightCollisionPos" and "Render/Paper_Body/LeftCollisionPos".
class PlayerCollision : public MonoSingleton<PlayerCollision> {
public:
    bool isRiver = false;
    engine::Ref<Umbrella> umbrella;
    std::string colliderTag = "Spray";
    std::string splashingTag = "HorSpray";
    std::string fireHydrantTag = "FireHydrant";
    std::string iceTag = "Ice";
    // Sheltered: set by the entry and exit sequences of benches, doors, drying boxes and checkpoints.
    bool inDoor = false;
    engine::Ref<Car> curVehicle;
    bool inSplashing = false;
    bool inSplashing_particle = false;
    bool hadProtect = false;
    engine::Ref<engine::GameObject> rightCollisionPos;
    engine::Ref<engine::GameObject> leftCollisionPos;
    // The finale's steps, registered by the level's ending before the first frame: the figure
    // touches "Finish", the ending truck's splash reaches it, it touches "Final".
    std::function<void()> onStartEnding;
    std::function<void()> onStartAnim;
    std::function<void()> onFinishEnding;

    // Sheltered; a bench shelters only a figure whose umbrella still works.
    bool GetHaveProtect() const;
    void HaveProtect(bool isInDoor) { inDoor = isInDoor; }
    // Whether the shelter or a Forward umbrella takes this vehicle splash (wearing the umbrella).
    bool HavingProtect();
    // Whether a sideways umbrella pointing at the hydrant `obstacle` blocks its spray; also drives
    // "UmbrellaHorFor" with 0.3 units of hysteresis.
    bool HavingProtectFireHydrant(engine::GameObject* obstacle);
    bool fireHydantProtected();
    bool BehindFireHydrant() const;
    // The figure's point facing the oncoming stream of `obstacle`.
    engine::Vec2 GetCollisionPos(const FireHydrant_Water* obstacle) const;
    void CheckAudio(bool isPlay, bool haveProtect);
    void CheckAudioParticle(bool isPlay, bool haveProtect);
    Umbrella* GetUmbrella() const { return umbrella.get(); }

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerStay2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

private:
    void TellHazards();
    // Each returns false when the area ends the stay step without the event.
    bool StayVehicleSplash(engine::Collider2D* other, bool& e);
    bool StayHydrantSpray(engine::Collider2D* other);
    bool StayIce(engine::Collider2D* other);
    void ExitVehicleSplash();
    bool IsNewThisFrame(const engine::Collider2D* other, bool e);

    // A slow frame runs several physics steps and several of the figure's colliders overlap one area:
    // the HUD hears of an area once a frame, and again only when what it hears changes.
    long long stayFrame_ = -1;
    std::vector<std::pair<const engine::Collider2D*, bool>> stayedAreas_;
};
