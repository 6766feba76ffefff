/*
 * Registers the marker component, which adds no behaviour of its own.
 */
#include "game/world/OutsideShowing.h"

#include "engine/scene/ComponentRegistry.h"

HOMEWARD_COMPONENT(OutsideShowing);
