/*
 * Reads the level from the main key-value store, with 1 as the default.
 */
#include "game/dressing/StoredLevel.h"

#include "engine/store/KeyValueStore.h"
#include "game/core/DEF.h"

int StoredLevel::Read() { return engine::KeyValueStore::Main().GetInt(DEF::Level, 1); }
