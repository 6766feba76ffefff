/*
 * Reacts once to a vehicle's picture entering the camera's view. Update polls InView until it
 * first succeeds, then plays the passing sounds and switches off the warning sign on the side of
 * entry. The count behind the occasional sound is shared by all vehicles naming that sound, so it
 * runs on from one vehicle to the next.
 */
#include "game/hazards/CarRender.h"

#include <map>

#include "engine/camera/Camera.h"
#include "engine/platform/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/serial/FieldVisitor.h"
#include "game/audio/AudioManager.h"
#include "game/hazards/Car.h"
#include "game/hazards/VehicleManager.h"

HOMEWARD_COMPONENT(CarRender);

namespace {
// Vehicles come by in the order the seeded generator sends them, so counting (rather than drawing
// from the random source, which would change the traffic after them) keeps runs repeatable.
int NextOf(const std::string& sound) {
    static std::map<std::string, int> heard;
    // Returns the count before raising it, so the first call for a sound gives 0.
    return heard[sound]++;
}
}  // namespace

void CarRender::Reflect(engine::FieldVisitor& v) {
    v.Field("passSound", passSound);
    v.Field("sometimesSound", sometimesSound);
    v.Field("sometimesEvery", sometimesEvery);
}

void CarRender::PlayPass() {
    AudioManager* audio = AudioManager::Instance();
    if (!audio) return;
    if (!passSound.empty()) audio->PlaySoundEffect(SoundEffectType::Vehicle, passSound);
    // With sometimesEvery = 3 the counts 0, 3 and 6 play, which are the first, fourth and seventh
    // vehicles. The tests before NextOf keep vehicles without the sound out of the count and
    // prevent a remainder by zero.
    if (!sometimesSound.empty() && sometimesEvery > 0 && NextOf(sometimesSound) % sometimesEvery == 0)
        audio->PlaySoundEffect(SoundEffectType::Vehicle, sometimesSound);
}

bool CarRender::InView() {
    auto* picture = gameObject()->GetComponent<engine::SpriteRenderer>();
    engine::Camera* camera = engine::Camera::main();
    if (!picture || !camera) return false;
    engine::Vec2 lo, hi;
    picture->Bounds(lo, hi);
    engine::Rect view = camera->VisibleWorldRect(engine::Screen::width(), engine::Screen::height());
    engine::Vec2 top = view.Max();
    // The two rectangles overlap when neither lies wholly beyond the other on either axis;
    // touching edges already count.
    return hi.x >= view.min.x && lo.x <= top.x && hi.y >= view.min.y && lo.y <= top.y;
}

void CarRender::Update() {
    if (seen_ || !InView()) return;
    // Set before the lookups below, so the sound cannot repeat in later frames even if the car or
    // the manager is absent.
    seen_ = true;
    PlayPass();
    Car* car = gameObject()->GetComponentInParent<Car>();
    VehicleManager* manager = VehicleManager::Instance();
    if (!car || !manager) return;
    // A vehicle driving right came in from the left, so the left sign is the one to switch off.
    engine::GameObject* sign =
        car->direction() == VehicleDirection::Right ? manager->signLeft.get() : manager->signRight.get();
    if (sign) sign->SetActive(false);
}
