/*
 * Plays the bus intro in three phases chosen by Update. Near drives up to the first mark at a
 * speed read from a curve over the distance covered. Stop walks the figure in the bus from point
 * to point, then swaps it for the one in the scene. Leave drives off and starts control past the
 * second mark. Drive uses the _speed its caller has just set, and the bus destroys itself once far
 * enough to the right.
 */
#include "game/flow/GameStart.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/time/Time.h"
#include "game/core/DEF.h"
#include "game/core/EventCenter.h"
#include "game/flow/GameManager.h"
#include "game/hazards/CameraManager.h"
#include "game/player/PlayerController.h"

HOMEWARD_COMPONENT(GameStart);

namespace {
constexpr float kBusSpeed = 30;
}

void GameStart::Reflect(engine::FieldVisitor& v) {
    engine::ReflectRef(v, "tireLeft", tireLeft, "GameObject");
    engine::ReflectRef(v, "tireRight", tireRight, "GameObject");
    engine::ReflectRef(v, "sprayLeft", sprayLeft, "GameObject");
    engine::ReflectRef(v, "sprayRight", sprayRight, "GameObject");
    engine::ReflectRef(v, "playerInBus", playerInBus, "GameObject");
    engine::ReflectRef(v, "playerInScene", playerInScene, "GameObject");
    engine::ReflectRefList(v, "playerInBus_positions", playerInBus_positions, "GameObject");
    engine::ReflectRef(v, "busTarget_near", busTarget_near, "GameObject");
    engine::ReflectRef(v, "busTarget_leave", busTarget_leave, "GameObject");
    v.Field("distanceVersusSpeed_near", distanceVersusSpeed_near.keys);
    v.Field("distanceVersusSpeed_leave", distanceVersusSpeed_leave.keys);
    v.Field("rotateSpeed", rotateSpeed);
}

float GameStart::SprayScale(float speed) {
    if (speed <= 0.2f) return 0;
    // A speed of 0.3 gives 0.45, raised to 0.5; a speed of 0.5 gives 0.75; from about 0.67 up the
    // scale stays at 1.
    return std::clamp(speed * 1.5f, 0.5f, 1.f);
}

void GameStart::Start() {
    // NearStep divides by this distance, so the bus must not start exactly at the mark.
    _initialDistanceToTarget = busTarget_near->transform()->position().x - transform()->position().x;
    _speed = 0;
}

void GameStart::Update() {
    switch (gameStartState) {
        case GameStartState::Near: NearStep(); break;
        case GameStartState::Stop: StopStep(); break;
        case GameStartState::Leave: LeaveStep(); break;
    }
    VisibilityCheck();
}

void GameStart::NearStep() {
    _distanceToTarget = std::fabs(busTarget_near->transform()->position().x - transform()->position().x);
    // The curve is read at the share of the way covered: with 40 at the start and 10 left, at
    // 0.75.
    _speed =
        distanceVersusSpeed_near.Evaluate((_initialDistanceToTarget - _distanceToTarget) / _initialDistanceToTarget);
    Drive();
    // The curve has to begin at 0.1 or more, or the bus stops where it starts. Drive has already
    // run with this low speed and shrunk the spray to 0, so the standing bus shows none.
    if (_speed < 0.1f) gameStartState = GameStartState::Stop;
}

void GameStart::StopStep() {
    // An empty list of points comes here on the first frame of the stop.
    if (curTarget >= static_cast<int>(playerInBus_positions.size())) {
        playerInBus->SetActive(false);
        playerInScene->SetActive(true);
        // Measured again from where the bus stands, so the progress for the leaving curve starts
        // at 0.
        _initialDistanceToTarget = busTarget_leave->transform()->position().x - transform()->position().x;
        gameStartState = GameStartState::Leave;
        return;
    }
    engine::Transform* walker = playerInBus->transform();
    engine::Vec2 point = playerInBus_positions[curTarget]->transform()->position();
    engine::Vec2 toPoint = point - walker->position();
    if (toPoint.Length() <= 0.1f) {
        ++curTarget;
        return;
    }
    PlayerController* player = PlayerController::Require();
    if (!player) return;
    float step = player->Speed() * engine::Time::deltaTime();
    // A step at least as long as the gap lands on the point itself, so a long frame cannot carry
    // the figure past it.
    walker->SetPosition(step >= toPoint.Length() ? point : walker->position() + toPoint.Normalized() * step);
}

void GameStart::LeaveStep() {
    float remaining = busTarget_leave->transform()->position().x - transform()->position().x;
    // Past the mark the curve is no longer read: _speed keeps its last value and the bus rolls on
    // with it.
    if (remaining > 0) {
        _distanceToTarget = remaining;
        _speed = distanceVersusSpeed_leave.Evaluate((_initialDistanceToTarget - _distanceToTarget) /
                                                    _initialDistanceToTarget);
    } else if (GameManager* game = GameManager::Require(); game && !game->gameControlStart) {
        // GameManager sets gameControlStart on this event, which keeps it from being sent again on
        // later frames.
        EventCenter::Instance().EventTrigger(DEF::Event_GameControlStart);
    }
    Drive();
}

void GameStart::Drive() {
    engine::Vec2 p = transform()->position();
    // The curve value is a factor: 0.5 moves the bus 15 units per second.
    p.x += kBusSpeed * _speed * engine::Time::deltaTime();
    transform()->SetPosition(p);
    TurnWheel(tireLeft.get(), sprayLeft.get());
    TurnWheel(tireRight.get(), sprayRight.get());
}

void GameStart::TurnWheel(engine::GameObject* wheel, engine::GameObject* spray) {
    if (wheel) {
        engine::Transform* t = wheel->transform();
        t->SetLocalRotation(t->localRotation() - rotateSpeed * _speed * engine::Time::deltaTime());
    }
    if (spray) {
        float s = SprayScale(_speed);
        spray->transform()->SetLocalScale({s, s});
    }
}

void GameStart::VisibilityCheck() {
    CameraManager* cameras = CameraManager::Instance();
    if (!cameras || !cameras->rightCreatePosition) return;
    if (transform()->position().x > cameras->rightCreatePosition->transform()->position().x + 5)
        engine::World::Get().Destroy(gameObject());
}
