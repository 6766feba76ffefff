/*
 * Lets the eyes of the figure in bed close and then hands over to the level transition. Start
 * finds the two animators, CloseEyes drives them in turn, and Continue opens the transition panel.
 */
#include "game/ui/Panel_FinishMask.h"

#include "engine/log/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "engine/tween/Timer.h"
#include "game/ui/PanelType.h"
#include "game/ui/UIManager.h"

HOMEWARD_COMPONENT(Panel_FinishMask);

void Panel_FinishMask::Awake() {
    Panel::Awake();
    ExposeMethod("CloseEyes", [this] { CloseEyes(); });
    ExposeMethod("Continue", [this] { Continue(); });
}

void Panel_FinishMask::Init() {
    timeScaleChange = false;
    contorlChange = true;
}

void Panel_FinishMask::Start() {
    animator = gameObject()->GetComponent<engine::Animator>();
    engine::GameObject* lying = engine::World::Get().Find("Paper_Lie");
    engine::Transform* eyes = lying ? lying->transform()->Find("Eyes") : nullptr;
    if (eyes) layPaperAnimator = eyes->gameObject()->GetComponent<engine::Animator>();
    else engine::Log::Write("Panel_FinishMask: no \"Paper_Lie\" with \"Eyes\" in the scene");
}

void Panel_FinishMask::CloseEyes() {
    if (layPaperAnimator) layPaperAnimator->SetBool("Close", true);
    // The lying figure starts to close its eyes first, and this panel's own animator follows 0.5
    // seconds later. The animator is tested when the timer fires, not when it is set.
    engine::Timer::After(
        0.5f,
        [this] {
            if (animator) animator->SetBool("Continue", true);
        },
        true, this);
}

void Panel_FinishMask::Continue() {
    if (UIManager* ui = UIManager::Require()) ui->OpenPanel(PanelType::Panel_Transition);
}
