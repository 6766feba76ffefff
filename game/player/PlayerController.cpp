/*
 * Turns player input into a walking direction, a mirrored scale and an umbrella pose once a frame,
 * and turns that direction into a rigidbody velocity in the physics step. Update writes move, flip
 * and the pose; FixedUpdate only reads move and speed, so whatever sets move last decides how the
 * figure travels. The state from PlayerStateManager is asked first in both and can replace input
 * (Ending), halt the figure (Event) or hold back pose changes (InShop). Awake has to run before
 * the rest, since it finds the parts, the street ends and the base speed that later calls rely on.
 * Rain exposure and the street section are worked out when asked for, not every frame.
 */
#include "game/player/PlayerController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/input/InputAction.h"
#include "engine/log/Log.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/Layers.h"
#include "engine/scene/World.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/store/KeyValueStore.h"
#include "engine/time/Time.h"
#include "game/audio/AudioManager.h"
#include "game/core/AskAheadPace.h"
#include "game/core/DEF.h"
#include "game/core/EventCenter.h"
#include "game/core/NPCGuideType.h"
#include "game/hazards/VehicleManager.h"
#include "game/input/InputManager.h"
#include "game/input/mobile/PlatformManager.h"
#include "game/player/Ice.h"
#include "game/player/PlayerCollision.h"
#include "game/player/PlayerFreezingImage.h"
#include "game/player/PlayerLooksAhead.h"
#include "game/player/PlayerStateManager.h"
#include "game/player/Umbrella.h"

HOMEWARD_COMPONENT(PlayerController);

namespace {
PlayerState CurrentPlayerState() {
    // With no state manager in the scene the figure counts as Normal, so walking and poses still
    // work.
    PlayerStateManager* states = PlayerStateManager::Require();
    return states ? states->state : PlayerState::Normal;
}
void PlaySound(SoundEffectType type, const std::string& name) {
    if (AudioManager* audio = AudioManager::Require()) audio->PlaySoundEffect(type, name);
}
void FreezeInput(bool isFreezing) {
    if (InputManager* input = InputManager::Require()) input->Freezing(isFreezing);
}
int StoredLevel() { return engine::KeyValueStore::Main().GetInt(DEF::Level, 1); }

// A street without ends lets the figure walk on forever; one without "StreetEnds" has none.
void ReadStreetEnds(std::array<float, 2>& ends) {
    // An end that is not found keeps its default of plus or minus the largest float, which no
    // walking position reaches, so either end can be left out alone.
    engine::GameObject* root = engine::World::Get().Find("StreetEnds");
    if (!root) return;
    if (engine::Transform* left = root->transform()->Find("StreetEnd_Left")) ends[0] = left->position().x;
    if (engine::Transform* right = root->transform()->Find("StreetEnd_Right")) ends[1] = right->position().x;
}

// The walking velocity cut so that this physics step ends at the street's end, not beyond it.
float StopAtStreetEnd(const std::array<float, 2>& ends, float x, float vx) {
    // With the right end at 10, x = 9.98, vx = 3 and dt = 0.02, the step would reach 10.04, so the
    // velocity is cut to 0.02 / 0.02 = 1 and the step ends at 10. The clamp to 0 matters when the
    // figure already stands beyond the end: the difference then has the opposite sign and would
    // push it back. A dt of 0, as under a stopped time scale, must not reach the division.
    const float dt = engine::Time::deltaTime();
    if (dt <= 0) return vx;
    if (vx < 0 && x + vx * dt < ends[0]) return std::min(0.0f, (ends[0] - x) / dt);
    if (vx > 0 && x + vx * dt > ends[1]) return std::max(0.0f, (ends[1] - x) / dt);
    return vx;
}

// Whether walking in direction d would take the figure from x beyond an end of the street.
bool AtStreetEnd(const std::array<float, 2>& ends, float x, float d) {
    // The tolerance counts a figure that rounding left just short of the end as having arrived.
    // With the right end at 10 and x = 9.995, walking right is refused, while walking left stays
    // possible because only the end in direction d is tested.
    constexpr float kAt = 0.01f;
    return (d < 0 && x <= ends[0] + kAt) || (d > 0 && x >= ends[1] - kAt);
}
}  // namespace

// The camera, the Render object, the umbrella and the frost images are absent here because Awake
// finds them below the figure.
void PlayerController::Reflect(engine::FieldVisitor& v) {
    v.Field("speed", speed);
    engine::ReflectRef(v, "holdingObjectTrans", holdingObjectTrans, "GameObject");
    engine::ReflectRef(v, "rightHand", rightHand, "GameObject");
    engine::ReflectRef(v, "rightHandNormal", rightHandNormal, "GameObject");
    engine::ReflectRef(v, "playerAnimator", playerAnimator, "Animator");
    engine::ReflectRef(v, "bodySpriteRenderer", bodySpriteRenderer, "SpriteRenderer");
    engine::ReflectRef(v, "bodyWetSpriteRenderer", bodyWetSpriteRenderer, "SpriteRenderer");
    engine::ReflectRef(v, "bodyIceSpriteRenderer", bodyIceSpriteRenderer, "SpriteRenderer");
    engine::ReflectRef(v, "bodySpriteRenderer_sitDown", bodySpriteRenderer_sitDown, "SpriteRenderer");
    engine::ReflectRef(v, "bodyWetSpriteRenderer_sitDown", bodyWetSpriteRenderer_sitDown, "SpriteRenderer");
    engine::ReflectRef(v, "iceRenderer", iceRenderer, "GameObject");
    engine::ReflectRefList(v, "freezingBreakImages", freezingBreakImages, "GameObject");
    engine::ReflectRef(v, "freezingTip", freezingTip, "GameObject");
    engine::ReflectRef(v, "superArmor", superArmor, "GameObject");
}

void PlayerController::Awake() {
    // OnFinish leaves the time scale at 0, so a figure created afterwards has to start time again.
    engine::Time::SetTimeScale(1);
    // Keeps the loaded speed as the base that SetSpeedByParam multiplies; it must be read before
    // anything changes speed.
    normalSpeed = speed;
    if (!playerAnimator) playerAnimator = gameObject()->GetComponent<engine::Animator>();
    // The figure keeps moving while a panel pauses the game.
    if (playerAnimator) playerAnimator->SetUpdateUnscaled(true);
    EventCenter::Instance().AddEventListener(DEF::Event_GameOver, this, &PlayerController::OnGameOver);
    EventCenter::Instance().AddEventListener(DEF::Event_Finish, this, &PlayerController::OnFinish);
    EventCenter::Instance().AddEventListener(DEF::Event_GameControlStart, this, &PlayerController::OnGameControlStart);
    // The sideways poses turn a screen side into the figure's own left or right.
    InputManager::facingRight = [this] { return transform()->localScale().x > 0; };
    if (engine::Transform* r = transform()->Find("Render")) render = r->gameObject();
    umbrella_ = gameObject()->GetComponentInChildren<Umbrella>(true);
    virtualCamera = gameObject()->GetComponentInChildren<engine::VirtualCamera>();
    freezingImages.clear();
    for (PlayerFreezingImage* image : gameObject()->GetComponentsInChildren<PlayerFreezingImage>(true))
        freezingImages.emplace_back(image);
    ReadAreaParts();
    ReadStreetEnds(streetEndsX);
    // Needs the list filled above.
    for (auto& image : freezingImages) image->Init();
    // The tint is remembered once; ChangePlayerWet later varies only its alpha.
    if (bodyWetSpriteRenderer) wetColor = bodyWetSpriteRenderer->color;
}

void PlayerController::ReadAreaParts() {
    engine::GameObject* parts = engine::World::Get().Find("AreaParts");
    if (!parts) return;
    for (int n = 1; n <= areaPartsTotal; ++n) {
        // Marker n goes into slot n, so slot 0 stays unused and the array needs one slot more than
        // there are markers. A missing marker leaves its slot at 0.
        engine::Transform* marker = parts->transform()->Find(std::string(DEF::AreaPart) + std::to_string(n));
        if (marker) areaPartsX[static_cast<size_t>(n)] = marker->position().x;
    }
}

void PlayerController::Start() { SetUmbrellaState(UmbrellaState::Up); }

void PlayerController::OnDestroy() {
    EventCenter::Instance().RemoveEventListener(DEF::Event_GameOver, this, &PlayerController::OnGameOver);
    EventCenter::Instance().RemoveEventListener(DEF::Event_Finish, this, &PlayerController::OnFinish);
    EventCenter::Instance().RemoveEventListener(DEF::Event_GameControlStart, this,
                                                &PlayerController::OnGameControlStart);
    // The function captures this figure, so leaving it set would let the input code call into a
    // destroyed object.
    InputManager::facingRight = nullptr;
}

engine::Rigidbody2D* PlayerController::rigidbody() {
    // Looked up on first use and then kept, so callers need not wait for Awake.
    if (!m_rigidbody) m_rigidbody = gameObject()->GetComponent<engine::Rigidbody2D>();
    return m_rigidbody.get();
}

Umbrella* PlayerController::umbrella() const { return umbrella_.get(); }

void PlayerController::Update() {
    // Sequences mirror the figure as they walk it about (a checkpoint turns it to its stand); the
    // facing that the poses and the ice slide use is always the one drawn.
    flip = transform()->localScale().x;
    const PlayerState state = CurrentPlayerState();
    // The ending walks the figure to the right without input and even before control was handed
    // over; FixedUpdate makes the same exception. The street's end still stops it.
    if (state == PlayerState::Ending) {
        move = {1, 0};
        playerAnimator->SetBool(DEF::Walk, true);
        return;
    }
    if (!gameControlStart && playerAnimator && render && !render->activeSelf() && AskAheadPace::Due())
        PlayerLooksAhead::Ask(*playerAnimator, *render);
    // Returning here leaves move as it was. FixedUpdate clears it during an Event, and StopControl
    // clears it for sequences that hold the figure in another way.
    if (!gameControlStart || waitAction || state == PlayerState::Event) return;
    WalkingInput();
    // In a shop the figure can walk but keeps its pose. The roof test comes before the pose input,
    // so a new pose reaches RainOnUmbrella one frame later.
    if (state != PlayerState::InShop) {
        RoofTest();
        PoseInput();
    }
    // On ice the figure keeps sliding the way it faces.
    if (fixedSpeed && std::fabs(move.x) < 0.01f) move = {flip > 0 ? 1.0f : -1.0f, 0};
}

void PlayerController::FixedUpdate() {
    const PlayerState state = CurrentPlayerState();
    if (!gameControlStart && state != PlayerState::Ending) return;
    if (state == PlayerState::Event) {
        // Update does not write move during an event, so the old direction is dropped here as well
        // as the velocity.
        move = {};
        rigidbody()->velocity = {};
        return;
    }
    const float vx = StopAtStreetEnd(streetEndsX, transform()->position().x, move.x * speed);
    rigidbody()->velocity = {vx, move.y};
}

void PlayerController::WalkingInput() {
    // While sliding, input can neither turn nor stop the figure: move keeps the direction it had
    // on stepping onto the ice, and Update fills in the facing direction if it was standing.
    if (fixedSpeed) return;
    InputManager* input = InputManager::Require();
    const int d = input ? input->Move() : 0;
    if (d != 0) {
        const engine::Vec2 scale = transform()->localScale();
        // Only the sign changes, so the figure's size survives: a scale of -0.8 with d = 1 becomes
        // 0.8.
        flip = std::fabs(scale.x) * (d > 0 ? 1.0f : -1.0f);
        transform()->SetLocalScale({flip, scale.y});
    }
    // At an end of the street the figure turns but stands still.
    const bool walks = d != 0 && !AtStreetEnd(streetEndsX, transform()->position().x, static_cast<float>(d));
    move = {walks ? static_cast<float>(d) : 0.0f, 0};
    playerAnimator->SetBool(DEF::Walk, walks);
}

void PlayerController::RoofTest() {
    // The figure is under a roof only if the collider reported within 100 units above it carries
    // the Shelter tag; a hit on anything else on that layer counts as open sky.
    const engine::RaycastHit2D hit =
        engine::Physics2D::Raycast(transform()->position(), {0, 1}, 100, engine::Layers::Mask({DEF::Default}));
    inRoof = hit && hit.collider->gameObject()->CompareTag(DEF::Shelter);
    if (umbrella()) umbrella()->RainOnUmbrella(!inRoof && mUmbrellaState == UmbrellaState::Up);
}

void PlayerController::PoseInput() {
    InputManager* input = InputManager::Require();
    const UmbrellaStruct wanted = input ? input->GetKeyDown_UmbrellaState() : UmbrellaStruct{};
    SetUmbrellaState(wanted.state);
    // Looks at the pose in force, not the one asked for, because SetUmbrellaState may refuse. A
    // lowering refused while the umbrella is up therefore leaves lastKey alone.
    if (mUmbrellaState != UmbrellaState::Up) lastKey = wanted.inputAction;
    // A lowered pose lasts only while its key or stick is held.
    if (lastKey && !lastKey->IsPressed()) SetUmbrellaState(UmbrellaState::Up);
}

void PlayerController::SetUmbrellaState(UmbrellaState state) {
    // Asking for the current pose ends here, which lets PoseInput call this every frame without
    // repeating the sound or the log.
    if (state == mUmbrellaState || CurrentPlayerState() == PlayerState::InShop) return;
    const std::string oldName = UmbrellaStateName(mUmbrellaState);
    engine::Log::Write("mUmbrellaState " + oldName);
    engine::Log::Write("oldState-" + oldName + "   state-" + UmbrellaStateName(state));
    // Refused before the animator and mUmbrellaState are touched, so the two stay in step; the
    // attempt has been logged by then.
    if (FrozenSolid()) return;
    playerAnimator->SetInteger(DEF::UmbrellaState, static_cast<int>(state));
    // Raising and lowering have their own sounds; Rotate is silent.
    if (state == UmbrellaState::Up) PlaySound(SoundEffectType::Umbrella, "UmbrellaUp");
    else if (state != UmbrellaState::Rotate) PlaySound(SoundEffectType::Umbrella, "UmbrellaDown");
    mUmbrellaState = state;
}

bool PlayerController::InPonding() {
    // Each call tests anew and, in a lowered pose, also dismisses the pose hint, so asking has a
    // side effect. The roof part of the answer dates from the last RoofTest.
    inPonding = ExposureTest();
    return inPonding;
}

bool PlayerController::ExposureTest() {
    PlayerCollision* collision = PlayerCollision::Require();
    // Without its collision part or umbrella the figure counts as exposed.
    if (!collision || !umbrella()) return !inRoof;
    // In the open and without shelter, an umbrella held up with durability 5 gives false and with
    // 0 gives true, while a lowered pose gives true at either value.
    switch (mUmbrellaState) {
        case UmbrellaState::Up:
            // An intact umbrella held up always shields from rain.
            return !inRoof && !collision->GetHaveProtect() && umbrella()->currentDurability <= 0;
        case UmbrellaState::Forward:
        case UmbrellaState::Left:
        case UmbrellaState::Right:
        case UmbrellaState::Rotate: {
            // On a bench a lowered umbrella leaves the figure exposed even though the shelter flag
            // is set; only a roof overhead helps there.
            const bool exposed =
                !inRoof && (!collision->GetHaveProtect() || CurrentPlayerState() == PlayerState::OnBench);
            SetTip(CheckNPCGuideType(mUmbrellaState), false);
            return exposed;
        }
    }
    return false;
}

::AreaPart PlayerController::AreaPart() {
    const float x = transform()->position().x;
    areaPart = ::AreaPart::Part0;
    for (int i = 1; i < areaPartsTotal; ++i) {
        // Both bounds are exclusive. With markers at 10, 20, 30 and 40, x = 25 gives section 2,
        // while x = 5, x = 45 and x = 20 exactly all give Part0. The loop stops at 3 because each
        // section needs the marker after it.
        if (areaPartsX[static_cast<size_t>(i)] < x && x < areaPartsX[static_cast<size_t>(i + 1)]) {
            areaPart = static_cast<::AreaPart>(i);
            break;
        }
    }
    return areaPart;
}

void PlayerController::StopControl(bool /*isInteractive*/) {
    // FixedUpdate goes on writing the velocity from move, so clearing move is what halts the
    // figure. Update fills move from input again unless the state or waitAction prevents it.
    rigidbody()->isKinematic = true;
    playerAnimator->SetBool(DEF::Walk, false);
    move = {};
}

void PlayerController::RecoverControl() { rigidbody()->isKinematic = false; }

void PlayerController::TimeScaleChange(float timeScale) { engine::Time::SetTimeScale(timeScale); }

void PlayerController::ChangeCamera(bool isTrue) {
    if (virtualCamera) virtualCamera->gameObject()->SetActive(isTrue);
}

void PlayerController::FaceTarget(const engine::Transform* target) {
    const engine::Vec2 scale = transform()->localScale();
    // A target at the same x makes the figure face right. The field flip follows at the next
    // Update.
    const float side = target->position().x - transform()->position().x < 0 ? -1.0f : 1.0f;
    transform()->SetLocalScale({std::fabs(scale.x) * side, scale.y});
}

void PlayerController::SetUmbrellaActive(bool isTrue) {
    if (rightHand) rightHand->SetActive(isTrue);
    if (rightHandNormal) rightHandNormal->SetActive(!isTrue);
}

void PlayerController::CreateHoldingObject(const GoodData& goodData) {
    // The old object goes first, so the figure never holds two.
    DestroyHoldingObject();
    holdingObject = engine::World::Get().InstantiatePrefab(goodData.shapeTemplate, holdingObjectTrans.get());
}

void PlayerController::DestroyHoldingObject() {
    if (holdingObject) engine::World::Get().Destroy(holdingObject.get());
    // Cleared at once, so IsHoldingObject answers false directly after this call.
    holdingObject.reset();
}

bool PlayerController::IsHoldingObject() const { return static_cast<bool>(holdingObject); }

int PlayerController::ThrowObject() {
    // Requires a held object whose name begins with a number: std::stoi throws otherwise, and
    // ignores text after the digits, so "12 cup" gives 12. The name has to be read before the
    // object is destroyed.
    const int id = std::stoi(holdingObject->name);
    DestroyHoldingObject();
    return id;
}

void PlayerController::SetTip(NPCGuideType type, bool isTrue) {
    // On touch devices only the forward hint exists, on the HUD. On desktop the tip is the player-guide
    // panel's bubble, which is not built yet, so nothing is shown there for now.
    if (!PlatformManager::MobileDevice() || type != NPCGuideType::UmbrellaForward) return;
    if (umbrellaForwardGuide) umbrellaForwardGuide(isTrue);
}

NPCGuideType PlayerController::CheckNPCGuideType(UmbrellaState state) const {
    switch (state) {
        case UmbrellaState::Left:
        case UmbrellaState::Right: return NPCGuideType::UmbrellaHor;
        case UmbrellaState::Rotate: return NPCGuideType::UmbrellaRotate;
        default: return NPCGuideType::UmbrellaForward;
    }
}

void PlayerController::OnEnterIce(Ice* ice) {
    // Only a cold figure loses its steering and has its speed locked; the skating animation plays
    // for any figure on the ice.
    if (GettingCold()) {
        _curIce = ice;
        fixedSpeed = true;
    }
    playerAnimator->SetBool(DEF::Skate, true);
}

void PlayerController::OnExitIce() {
    fixedSpeed = false;
    playerAnimator->SetBool(DEF::Skate, false);
}

void PlayerController::SetSpeedByParam(float param) {
    // A figure sliding on ice keeps the speed it stepped on with.
    if (fixedSpeed) return;
    // Multiplying the base speed keeps factors from piling up: with a base of 3, a factor of 0.5
    // gives 1.5 and a following 1 gives 3 again. A factor above 1 quickens the walk only, and the
    // animator keeps the rate it last got.
    speed = normalSpeed * param;
    if (param <= 1) playerAnimator->SetSpeed(param);
}

void PlayerController::UmbrellaFold(bool isTrue) { playerAnimator->SetBool(DEF::UmbrellaFold, isTrue); }

void PlayerController::ChangePlayerWet(float colorFade) {
    // Both overlays share the colour read from the standing one in Awake, so they match when the
    // figure sits down.
    const engine::Color wet{wetColor.r, wetColor.g, wetColor.b, colorFade};
    if (bodyWetSpriteRenderer) bodyWetSpriteRenderer->color = wet;
    if (bodyWetSpriteRenderer_sitDown) bodyWetSpriteRenderer_sitDown->color = wet;
}

void PlayerController::ChangePlayerFreezing(float colorFade) {
    if (bodyIceSpriteRenderer) bodyIceSpriteRenderer->color.a = colorFade;
}

void PlayerController::ChangePlayerSprite(const std::string& sprite) {
    // Body and wet overlay take the same picture, so the wet layer keeps the body's outline.
    if (bodySpriteRenderer) bodySpriteRenderer->sprite = sprite;
    if (bodyWetSpriteRenderer) bodyWetSpriteRenderer->sprite = sprite;
}

void PlayerController::ChangePlayerFreezingSprite(const std::string& sprite) {
    if (bodyIceSpriteRenderer) bodyIceSpriteRenderer->sprite = sprite;
}

void PlayerController::ChangeEyesSprite(bool isAnxious) { playerAnimator->SetBool("Anxious", isAnxious); }

void PlayerController::IceShowing(float freezingValue) {
    for (auto& image : freezingImages)
        if (image) image->SetFreezing(freezingValue);
}

// Locks input until BreakFreezing is called with a level of 2 or more. The ice block and the hint
// must both be assigned.
void PlayerController::Freezing() {
    iceRenderer->SetActive(true);
    FreezeInput(true);
    freezingTip->SetActive(true);
}

void PlayerController::BreakFreezing(int breakLevel) {
    PlaySound(SoundEffectType::IceBreak, "IceBreak" + std::to_string(breakLevel + 1));
    // Level 0 plays "IceBreak1" and shows the first crack, level 1 plays "IceBreak2" and adds the
    // second, and level 2 plays "IceBreak3" and ends the freeze. The list needs at least two
    // cracks, as at() throws beyond its size.
    if (breakLevel < 2) {
        freezingBreakImages.at(static_cast<size_t>(breakLevel))->SetActive(true);
        return;
    }
    // The cracks are hidden again so that the next freeze starts with whole ice.
    for (auto& crack : freezingBreakImages) crack->SetActive(false);
    iceRenderer->SetActive(false);
    FreezeInput(false);
    freezingTip->SetActive(false);
}

void PlayerController::SetSuperArmor(bool isTrue) {
    if (superArmor) superArmor->SetActive(isTrue);
}

void PlayerController::OnGameOver() {
    const int level = StoredLevel();
    // On level 3 the body stays visible and no picture is looked up. On other levels the body is
    // hidden even if no picture for that level is found.
    if (level != 3) {
        bodySpriteRenderer->gameObject()->SetActive(false);
        if (engine::Transform* picture = transform()->Find(GameOverPath + std::to_string(level)))
            picture->gameObject()->SetActive(true);
    }
    if (VehicleManager* vehicles = VehicleManager::Require()) vehicles->VehicleSetActive(false);
    StopControl(false);
    ChangeCamera(true);
}

// Scaled time stands still until TimeScaleChange or the next figure's Awake sets it again; the
// figure's animator runs on, being set to unscaled time.
void PlayerController::OnFinish() { engine::Time::SetTimeScale(0); }
