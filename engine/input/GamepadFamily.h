#pragma once

namespace engine {

// Which button pictures a pad wants: decided from SDL's controller type (PS3/PS4/PS5 are PlayStation,
// Xbox 360/One are Xbox, everything else is Other).
enum class GamepadFamily { Other, PlayStation, Xbox };

}  // namespace engine
