#pragma once
#include <any>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Ref.h"
#include "game/world/InteractiveField.h"

class Shop;

// The bell on a shop's counter: ring it and it plays its chime; the shop's chef, when it has one,
// comes out. Leaving the shop sends the chef back.
class ServiceBell : public InteractiveField {
public:
    engine::Ref<engine::GameObject> TipIcon;
    bool isInteractive = false;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::AudioSource> _audioSource;
    engine::Ref<engine::GameObject> chef;

    void ChefShowing();
    void PlayerExit(const std::any& payload);
    void Reflect(engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ShowTip(bool isShow);
    engine::Ref<Shop> shop_;
    engine::Vec2 chefStart_;
};
