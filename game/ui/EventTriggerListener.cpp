/*
 * Passes each pointer or selection event to its slot, handing over the listener's own object so
 * that one callback can serve several objects. A slot runs its callbacks in the order they were
 * added and does nothing when empty.
 */
#include "game/ui/EventTriggerListener.h"

#include "engine/scene/GameObject.h"
#include "game/audio/AudioManager.h"

HOMEWARD_COMPONENT(EventTriggerListener);

// Repeated calls for one object return the same listener, so callbacks bound from different places
// gather in it. `go` must not be null.
EventTriggerListener* EventTriggerListener::Get(engine::GameObject* go) {
    if (auto* listener = go->GetComponent<EventTriggerListener>()) return listener;
    return go->AddComponent<EventTriggerListener>();
}

void EventTriggerListener::OnPointerClick(const engine::ui::PointerEventData&) {
    if (onClick.empty()) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySoundEffect(SoundEffectType::UI, "Click");
    onClick(gameObject());
}

void EventTriggerListener::OnPointerDown(const engine::ui::PointerEventData&) { onDown(gameObject()); }
void EventTriggerListener::OnPointerEnter(const engine::ui::PointerEventData&) { onEnter(gameObject()); }
void EventTriggerListener::OnPointerExit(const engine::ui::PointerEventData&) { onExit(gameObject()); }
void EventTriggerListener::OnPointerUp(const engine::ui::PointerEventData&) { onUp(gameObject()); }
void EventTriggerListener::OnSelect() { onSelect(gameObject()); }
void EventTriggerListener::OnUpdateSelected() { onUpdateSelect(gameObject()); }
