#pragma once

// Left drives towards smaller x and enters at the right edge; Right the reverse, drawn mirrored.
enum class VehicleDirection { Left = 1, Right = -1 };
