#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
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
    // The panels of the touch interface while this icon drives them; the interface sets them.
    engine::Ref<engine::Component> _panelInteractive;
    engine::Ref<engine::Component> _panelMain;
    engine::Ref<engine::Component> _panelInteractiveFreeze;

    // The touch interface, which stands above the spots, shows (true) or hides (false) an icon's prompt.
    // The panel manager sets this when it is created and clears it when it goes.
    static inline std::function<void(InteractiveIcon& icon, bool isShow)> touchPrompt;

    void CheckType();
    void CheckMobile();
    // The break-free prompt the figure carries while frozen, rather than a spot's.
    bool BelongsToPlayer();
    void OnControllerTypeChange() { CheckType(); }

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool UnderBench();
    InteractiveType DerivedType();
};
