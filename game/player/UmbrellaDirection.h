#pragma once

// Which way the umbrella points: sideways to the figure's left or right, or not sideways at all.
enum class UmbrellaDirection { Left = 0, Right = 1, Middle = 2 };
