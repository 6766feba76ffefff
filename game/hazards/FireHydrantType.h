#pragma once

// The sides on which a hydrant sprays.
enum class FireHydrantType { Left = 0, Right = 1, Both = 2 };
