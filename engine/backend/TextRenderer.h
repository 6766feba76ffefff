#pragma once
#include <SDL.h>

#include "engine/backend/FontLibrary.h"
#include "engine/math/Vec2.h"
#include "engine/render/TextStyle.h"

namespace engine::backend {

// Sets a styled text into one surface: picks a face per glyph (language face, then fallback),
// shapes each same-face stretch with HarfBuzz through SDL_ttf, wraps lines with LineBreaker and
// aligns them. Rendering is the slow part of text, so callers keep the result until the text changes.
class TextRenderer {
public:
    explicit TextRenderer(FontLibrary& fonts) : fonts_(fonts) {}

    // A new ARGB surface the caller frees; null for an empty text.
    SDL_Surface* Render(const TextStyle& style);
    // The size Render's surface would have, without setting a glyph; (0,0) where it would be null.
    Vec2 Measure(const TextStyle& style);
    int renderCount() const { return renders_; }

private:
    FontLibrary& fonts_;
    int renders_ = 0;
};

}  // namespace engine::backend
