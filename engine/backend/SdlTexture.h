#pragma once
#include <SDL.h>

#include "engine/render/Texture.h"

namespace engine::backend {

// An SDL texture owned by the engine's Texture handle.
class SdlTexture : public Texture {
public:
    SdlTexture(SDL_Texture* texture, int width, int height) : Texture(width, height), texture_(texture) {}
    ~SdlTexture() override {
        if (texture_) SDL_DestroyTexture(texture_);
    }
    SDL_Texture* sdl() const { return texture_; }

private:
    SDL_Texture* texture_;
};

}  // namespace engine::backend
