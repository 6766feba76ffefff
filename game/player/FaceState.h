#pragma once

// The eyes the figure can show; face pictures are named after these values.
enum class FaceState { Normal = 0, Nervous = 1 };
