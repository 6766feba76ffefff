#include "game/input/mobile/PlatformManager.h"

#include "engine/serial/ComponentRegistry.h"

HOMEWARD_COMPONENT(PlatformManager);

void PlatformManager::Init() {
    isMobileDevice = touchDevice_;
}
