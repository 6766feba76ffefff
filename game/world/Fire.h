#pragma once
#include <any>
#include <functional>

#include "engine/scene/Ref.h"
#include "game/world/InteractiveField.h"

// A stove in a snowy shop: while it burns the figure dries and warms; Interactive puts it out and
// lights it again. Leaving the shop with it out is the safe thing to do.
class Fire : public InteractiveField {
public:
    engine::Ref<engine::GameObject> TipIcon;
    engine::Ref<engine::GameObject> fire;
    engine::Ref<engine::GameObject> mask;
    // The shop this stove stands in (its component, found on a parent by kind).
    engine::Ref<engine::Component> _shop;
    bool isInteractive = false;
    // The player put the fire out.
    bool _close = false;

    // The wetness meter, above the spots, starts (true) or stops (false) drying and warming the figure
    // at indoor speed; it sets this when it is created and clears it when it goes.
    static inline std::function<void(bool isOn)> warming;

    void ShowIcon(bool isShow);
    // "Event_ExitDoorStart": the figure starts to leave `shop`.
    void PlayerExit(const std::any& shop);

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Effect();
    bool IsOwnShop(const std::any& shop) const;
};
