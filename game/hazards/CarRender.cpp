#include "game/hazards/CarRender.h"

#include "engine/serial/ComponentRegistry.h"

HOMEWARD_COMPONENT(CarRender);
