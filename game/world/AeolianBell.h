#pragma once
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Ref.h"
#include "game/world/InteractiveField.h"

// A wind chime by a door: Interactive rings it once per visit, swinging and chiming from its own source.
class AeolianBell : public InteractiveField {
public:
    engine::Ref<engine::GameObject> TipIcon;
    bool isInteractive = false;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::AudioSource> _audioSource;

    void ShowIcon(bool isShow);

    void Reflect(engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    void Update() override;
};
