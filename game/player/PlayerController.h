#pragma once
#include <array>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Ref.h"
#include "game/core/AreaPart.h"
#include "game/core/FrameOrder.h"
#include "game/core/MonoSingleton.h"
#include "game/core/NPCGuideType.h"
#include "game/core/UmbrellaState.h"
#include "game/data/GoodData.h"

namespace engine {
class InputAction;
}
class Ice;
class Umbrella;
class PlayerFreezingImage;

// Drives the paper figure: walking and mirroring from the input facade, the umbrella pose, the roof
// and rain-exposure tests, the street section, sliding on ice while cold, the game-over pose, and
// the figure's looks (wet and icy overlays, eyes, ice block, armour).
//
// The figure (prefab "Prefab/Player/Player") this expects: on the root this component, PlayerCollision,
// PlayerStateManager, a Rigidbody2D, the trigger collider (layer "Player", so the roof ray never meets
// it) and the Animator ("Animations/Player/Player"); below it:
//   Render                                   everything drawn; mirrored with the root's x scale
//     Paper_Body                             the standing figure; its picture is bodySpriteRenderer
//       ArmBack, Legs, Eyes                  limbs and eyes, keyed by the animator
//       Wet, Ice                             wet and icy overlays (bodyWetSpriteRenderer, bodyIceSpriteRenderer)
//       FreezingImage_Head, _Body            PlayerFreezingImage frost pictures
//       Hand_Right                           right hand with the umbrella (rightHand)
//         Umbrella                           Umbrella, with the child point TopPosition at its tip
//       Hand_Right_Normal                    right hand without the umbrella (rightHandNormal)
//       Hand_Left/HoldPoint                  where held goods hang (holdingObjectTrans)
//       RightCollisionPos, LeftCollisionPos  where a hydrant's stream is cut off (PlayerCollision)
//     Paper_Body_SitDown, its Wet            the sit-down body and overlay
//     UmbrellaFolded                         shown while "UmbrellaFold" is set
//     IceBlock                               the ice around a frozen figure (iceRenderer)
//       Crack_0, Crack_1                     its two crack stages (freezingBreakImages)
//     FreezingTip                            the "press Interactive" hint (freezingTip)
//     SuperArmor                             the armour object (superArmor)
//     GameOver/Level1, GameOver/Level2       the game-over pictures of levels 1 and 2
// A VirtualCamera among the active children, if any, is the follow camera (virtualCamera).
// The scene provides "AreaParts" with the section markers "AreaPart1" to "AreaPart4", and
// "StreetEnds" with "StreetEnd_Left" and "StreetEnd_Right", where the walking line stops.
class PlayerController : public MonoSingleton<PlayerController> {
public:
    int ExecutionOrder() const override { return FrameOrder::Player; }
    static constexpr int areaPartsTotal = 4;
    static constexpr const char* GameOverPath = "Render/GameOver/Level";

    float speed = 3;
    float normalSpeed = 3;
    engine::Vec2 move;
    float flip = 1;
    UmbrellaState mUmbrellaState = UmbrellaState::Up;
    engine::InputAction* lastKey = nullptr;
    bool inRoof = false;
    bool inPonding = false;
    ::AreaPart areaPart = ::AreaPart::Part0;
    std::array<float, 5> areaPartsX{};
    // How far the figure may walk to the left and to the right ("StreetEnds" in the scene).
    std::array<float, 2> streetEndsX{-std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    bool fixedSpeed = false;
    engine::Ref<Ice> _curIce;
    bool onIce = false;
    bool waitAction = false;
    // Set by "Event_GameControlStart": the figure walks only once the level hands over control.
    bool gameControlStart = false;

    // What the parts above the figure know, set by them when they are created and cleared when they
    // go: the wetness meter says whether the figure is frozen solid or getting cold (unset: neither),
    // and the panel manager shows the HUD's forward-pose hint on touch devices.
    static inline std::function<bool()> frozenSolid;
    static inline std::function<bool()> gettingCold;
    static inline std::function<void(bool isTrue)> umbrellaForwardGuide;
    static bool FrozenSolid() { return frozenSolid && frozenSolid(); }
    static bool GettingCold() { return gettingCold && gettingCold(); }

    engine::Ref<engine::GameObject> holdingObject;
    engine::Ref<engine::GameObject> holdingObjectTrans;
    engine::Ref<engine::GameObject> rightHand;
    engine::Ref<engine::GameObject> rightHandNormal;
    engine::Ref<engine::VirtualCamera> virtualCamera;
    engine::Ref<engine::GameObject> render;

    // Looks.
    engine::Ref<engine::Animator> playerAnimator;
    engine::Ref<engine::SpriteRenderer> bodySpriteRenderer;
    engine::Ref<engine::SpriteRenderer> bodyWetSpriteRenderer;
    engine::Ref<engine::SpriteRenderer> bodyIceSpriteRenderer;
    engine::Ref<engine::SpriteRenderer> bodySpriteRenderer_sitDown;
    engine::Ref<engine::SpriteRenderer> bodyWetSpriteRenderer_sitDown;
    engine::Color wetColor;
    std::vector<engine::Ref<PlayerFreezingImage>> freezingImages;
    engine::Ref<engine::GameObject> iceRenderer;
    std::vector<engine::Ref<engine::GameObject>> freezingBreakImages;
    engine::Ref<engine::GameObject> freezingTip;
    engine::Ref<engine::GameObject> superArmor;

    float Speed() const { return speed; }
    engine::Animator* PlayerAnimator() const { return playerAnimator.get(); }
    engine::GameObject* Render() const { return render.get(); }
    engine::Rigidbody2D* rigidbody();
    UmbrellaState umbrellaState() const { return mUmbrellaState; }
    // The pose change: logged, then refused while frozen solid or in a shop.
    void SetUmbrellaState(UmbrellaState state);
    // Runs the exposure test, then answers it.
    bool InPonding();
    Umbrella* umbrella() const;
    float Flip() const { return flip; }
    // Runs the section test, then answers it.
    ::AreaPart AreaPart();

    void ChangeUmbrellaState(UmbrellaState state) { SetUmbrellaState(state); }
    void StopControl(bool isInteractive);
    void RecoverControl();
    void TimeScaleChange(float timeScale);
    void ChangeCamera(bool isTrue);
    void FaceTarget(const engine::Transform* target);
    void SetUmbrellaActive(bool isTrue);
    void CreateHoldingObject(const GoodData& goodData);
    void DestroyHoldingObject();
    bool IsHoldingObject() const;
    // The held object's name read as a goods id; the object is destroyed.
    int ThrowObject();
    void SetTip(NPCGuideType type, bool isTrue);
    NPCGuideType CheckNPCGuideType(UmbrellaState state) const;
    void OnEnterIce(Ice* ice);
    void OnExitIce();
    void SetSpeedByParam(float param);
    void UmbrellaFold(bool isTrue);

    // Looks.
    void ChangePlayerWet(float colorFade);
    void ChangePlayerFreezing(float colorFade);
    void ChangePlayerSprite(const std::string& sprite);
    void ChangePlayerFreezingSprite(const std::string& sprite);
    void ChangeEyesSprite(bool isAnxious);
    void IceShowing(float freezingValue);
    void Freezing();
    void BreakFreezing(int breakLevel);
    void SetSuperArmor(bool isTrue);

    void OnGameOver();
    void OnGameControlStart() { gameControlStart = true; }
    void OnFinish();

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void WalkingInput();
    void RoofTest();
    void PoseInput();
    bool ExposureTest();
    void ReadAreaParts();

    engine::Ref<Umbrella> umbrella_;
    engine::Ref<engine::Rigidbody2D> m_rigidbody;
};
