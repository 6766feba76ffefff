#pragma once

// Phases of the bus intro.
enum class GameStartState { Near = 0, Stop = 1, Leave = 2 };
