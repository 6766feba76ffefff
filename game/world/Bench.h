#pragma once
#include <any>
#include <functional>

#include "engine/animation/Animator.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Ref.h"
#include "game/world/InteractiveField.h"

class InteractiveIcon;

// A bench on the pavement: Interactive sits the figure down at "SitPosition" and, seated, stands it up.
class Bench : public InteractiveField {
public:
    engine::Ref<engine::GameObject> TipIcon;
    engine::Ref<InteractiveIcon> _interactiveIcon;
    engine::Vec2 sitPosition;
    // On a touch device: the HUD shows the stand-up button for this bench.
    bool _showedMobileIcon = false;

    // What the parts above the bench do for it, set when they are created and cleared when they go:
    // the sequences sit the figure down and stand it up; the HUD shows or hides its interaction button
    // as the stand-up button and says whether a conversation is open.
    static inline std::function<void(engine::GameObject* target, engine::Vec2 sitPosition,
                                     engine::Animator* playerAnimator, Bench* bench)>
        enterBench;
    static inline std::function<void(engine::GameObject* target, engine::Vec2 sitPosition,
                                     engine::Animator* playerAnimator)>
        exitBench;
    static inline std::function<void(InteractiveIcon* icon, bool isShow)> standButton;
    static inline std::function<bool()> dialogOpen;

    void ShowIcon(bool isShow);
    // "Event_EnterBenchFinish": the figure has sat down on `bench`.
    void PlayerIn(const std::any& bench);
    // "Event_UIClickMask": a tap on the background toggles the stand-up button while seated.
    void OnClickMask();

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
};
