#pragma once
#include "engine/scene/Component.h"

// Sits on a vehicle's drawn child.
class CarRender : public engine::Component {};
