#pragma once
#include "engine/render/TextStyle.h"

namespace engine {

// The language texts are set in when a text component asks for "Auto": the game keeps it in step
// with its current language.
class TextSettings {
public:
    static TextLanguage language();
    static void SetLanguage(TextLanguage language);
    // Bumped on every language change so cached text textures know to re-render.
    static int generation();
};

}  // namespace engine
