#pragma once

// Which platform an object is meant for.
enum class PlatformType { Mobile = 0, PC = 1 };
