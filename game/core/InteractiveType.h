#pragma once

// The kind of interaction a prompt offers.
enum class InteractiveType { Null = 0, Check = 1, Door = 2, Sleep = 3, Talk = 4, Sit = 5, Stand = 6, Break = 7 };
