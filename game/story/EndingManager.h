#pragma once
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "game/core/MonoSingleton.h"

// The level 3 finale: the truck, stopping the level's systems, the ending animation and the last spot.
class EndingManager : public MonoSingleton<EndingManager> {
public:
    static constexpr int FinalDialogID = 5001;

    engine::Ref<engine::GameObject> truck;
    bool animTriggered = false;

    bool triggered() const { return triggered_; }
    bool finalTriggered() const { return finalTriggered_; }

    void StartEnding();
    void StartAnim();
    void FinishEnding();
    void CancelSystems();

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void Start() override;

private:
    bool triggered_ = false;
    bool finalTriggered_ = false;
};
