#pragma once

// The umbrella lessons the guide dialogs teach; also names the pose tips beside the figure.
enum class NPCGuideType { UmbrellaForward = 0, UmbrellaHor = 1, UmbrellaRotate = 2 };
