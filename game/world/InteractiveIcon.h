#pragma once
#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Ref.h"
#include "game/ui/Panel.h"
#include "game/core/InteractiveType.h"

// The prompt above a spot: shows the button picture of the controller in use, and on touch devices
// hands the prompt to the on-screen interaction button instead.
class InteractiveIcon : public engine::Component {
  public:
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    float scale = 0.4f;
    // Button picture per ControllerType value (resource paths).
    std::vector<std::string> tipSprites;
    InteractiveType interactiveType = InteractiveType::Null;
    engine::Ref<engine::GameObject> _pc;
    engine::Ref<Panel> _panelInteractive;
    engine::Ref<Panel> _panelMain;
    engine::Ref<Panel> _panelInteractiveFreeze;

    void CheckType();
    void CheckMobile();
    void OnControllerTypeChange() { CheckType(); }

    void Reflect(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    bool BelongsToPlayer();
    bool UnderBench();
    InteractiveType DerivedType();
};
