#pragma once

// Where an NPC stands.
enum class LocationType { Shop = 0, Street = 1 };
