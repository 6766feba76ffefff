#include "game/world/OpenTime.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/serial/FieldVisitor.h"
#include "game/core/ArchivesManager.h"

HOMEWARD_COMPONENT(OpenTime);

void OpenTime::Reflect(engine::FieldVisitor& v) {
    engine::ReflectRef(v, "textTomorrow", textTomorrow, "GameObject");
    engine::ReflectRef(v, "textClose", textClose, "GameObject");
}

void OpenTime::InitText(const std::string& openLevel) {
    gameObject()->SetActive(true);
    const char now = static_cast<char>('0' + ArchivesManager::CurrentLevel());
    // The levels are the days of the walk: a later digit in the opening levels is a later day.
    bool opensLater = std::any_of(openLevel.begin(), openLevel.end(), [now](char c) { return c > now && c <= '9'; });
    engine::GameObject* shown = opensLater ? textTomorrow.get() : textClose.get();
    if (shown) shown->SetActive(true);
}
