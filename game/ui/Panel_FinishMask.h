#pragma once
#include "engine/animation/Animator.h"
#include "engine/scene/Ref.h"
#include "game/ui/Panel.h"

// The night falling over the figure in bed at the end of levels 1 and 2: the room darkens, the lying
// figure closes its eyes, and the clock of the level transition follows. Its own animation calls
// CloseEyes and Continue at their moments.
class Panel_FinishMask : public Panel {
public:
    // The eyes of the figure lying in bed ("Paper_Lie"/"Eyes").
    engine::Ref<engine::Animator> layPaperAnimator;
    engine::Ref<engine::Animator> animator;

    void Init() override;
    void CloseEyes();
    void Continue();

protected:
    void Awake() override;
    void Start() override;
};
