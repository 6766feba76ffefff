#pragma once
#include <functional>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Ref.h"
#include "game/world/InteractiveField.h"

// A booth with a warm fan: Interactive walks the figure in (its umbrella hangs inside meanwhile)
// and, once inside, out again.
class DryingBox : public InteractiveField {
public:
    engine::Ref<engine::GameObject> openIcon_recover;
    engine::Ref<engine::GameObject> openIcon_exit;
    engine::Ref<engine::Animator> Animator;
    // Walk points: every transform of this tree whose name holds "Position", in tree order, at
    // height 0 unless the name also holds "Vertical".
    std::vector<engine::Vec2> positions;
    engine::Ref<engine::GameObject> umbrella;

    // The sequences that walk the figure in and out, set by the part above the box that owns them
    // when it is created and cleared when it goes.
    static inline std::function<void(engine::GameObject* target, engine::GameObject* umbrellaInBox,
                                     std::vector<engine::Vec2> positions, engine::Animator* furball,
                                     DryingBox* dryingBox)>
        enterDryingBox;
    static inline std::function<void(engine::GameObject* target, engine::GameObject* umbrellaInBox,
                                     engine::Vec2 position, engine::Animator* furball, DryingBox* dryingBox)>
        exitDryingBox;

    void ShowIcon(bool isShow, bool inBox);

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    void Update() override;

private:
};
