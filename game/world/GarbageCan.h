#pragma once
#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Ref.h"
#include "game/world/InteractiveField.h"

// A street bin with a scrap of paper on its lid. What it does with a held object is not decided
// yet: a press only asks the figure whether it holds one.
class GarbageCan : public InteractiveField {
public:
    engine::Ref<engine::SpriteRenderer> item;
    engine::Ref<engine::Animator> Animator;
    engine::Ref<engine::GameObject> TipIcon;

    void ShowIcon(bool isShow);

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    void Update() override;
};
