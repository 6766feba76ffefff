#pragma once

// Where the super-armour accumulator stands.
enum class ArmorState { Accumulate = 0, Get = 1, Using = 2 };
