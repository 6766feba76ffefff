#pragma once
#include "engine/scene/Component.h"

// Marks a part of an interior that is seen from the street too, and the place on the façade where
// its copy goes.
class OutsideShowing : public engine::Component {};
