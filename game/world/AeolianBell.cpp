/*
 * Shows the tip icon while inCollider is set and answers an Interactive press by hiding it and
 * starting the swing and the chime, each only if its component was found in Awake.
 */
#include "game/world/AeolianBell.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"

HOMEWARD_COMPONENT(AeolianBell);

void AeolianBell::Reflect(engine::FieldVisitor& v) { engine::ReflectRef(v, "TipIcon", TipIcon, "GameObject"); }

void AeolianBell::Awake() {
    animator = gameObject()->GetComponentInChildren<engine::Animator>(true);
    _audioSource = gameObject()->GetComponent<engine::AudioSource>();
}

void AeolianBell::Update() {
    if (!inCollider) {
        // Stepping out rearms the prompt for the next visit.
        isInteractive = false;
        ShowIcon(false);
        return;
    }
    if (!isInteractive) ShowIcon(true);
    if (!InteractivePressed()) return;
    isInteractive = true;
    ShowIcon(false);
    if (animator) animator->SetTrigger("Play");
    if (_audioSource) _audioSource->Play();
}

void AeolianBell::ShowIcon(bool isShow) { ShowPrompt(TipIcon, isShow); }
