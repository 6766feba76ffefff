#pragma once

// Music tracks, one sound source each.
enum class BGMType { Main = 0, Forest = 1, Rain = 2, Dead = 3, Ending = 4, EndingEffect = 5, AnotherEndingEffect = 6 };
