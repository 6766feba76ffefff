#pragma once

// A direction of menu navigation.
enum class UIInputDirection { Up = 1, Left = 2, Right = 3, Down = 4 };
