#pragma once

// Which section of the street the figure is in.
enum class AreaPart { Part0 = 0, Part1 = 1, Part2 = 2, Part3 = 3 };
