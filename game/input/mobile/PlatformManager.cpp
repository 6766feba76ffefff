/*
 * Copies the touch answer given at start-up into the manager.
 */
#include "game/input/mobile/PlatformManager.h"

#include "engine/scene/ComponentRegistry.h"

HOMEWARD_COMPONENT(PlatformManager);

void PlatformManager::Init() { isMobileDevice = touchDevice_; }
