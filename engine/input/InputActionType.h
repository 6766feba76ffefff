#pragma once

namespace engine {

// Button: pressed and released, performed on the press. Value: a 2D vector, performed when it changes
// to a non-zero value.
enum class InputActionType { Button, Value };

}  // namespace engine
