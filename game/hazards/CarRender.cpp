#include "game/hazards/CarRender.h"

#include "engine/scene/ComponentRegistry.h"

HOMEWARD_COMPONENT(CarRender);
