#pragma once

// The languages the game shows its text in. The values are stored under "Language" and the
// names (spelling included) are part of picture names, so neither may change.
enum class LanguageType {
    Chinese = 1,
    English = 2,
    Janpaese = 3,
};
