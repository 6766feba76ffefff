#pragma once

// The side of the hydrant on which one jet lies.
enum class FireHydrantDirection { Left = 0, Right = 1 };
