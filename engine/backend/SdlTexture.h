#pragma once
#include <SDL.h>

#include <memory>

#include "engine/render/Texture.h"

namespace engine::backend {

// A picture in an SDL texture: a texture of its own, or an area of an atlas page shared with others.
class SdlTexture : public Texture {
public:
    SdlTexture(SDL_Texture* texture, int width, int height)
        : SdlTexture(std::shared_ptr<SDL_Texture>(texture, SDL_DestroyTexture), {0, 0, width, height}, width, height) {}
    SdlTexture(std::shared_ptr<SDL_Texture> page, SDL_Rect area, int pageWidth, int pageHeight)
        : Texture(area.w, area.h),
          texture_(std::move(page)),
          area_(area),
          pageWidth_(pageWidth),
          pageHeight_(pageHeight) {}

    SDL_Texture* sdl() const { return texture_.get(); }
    const std::shared_ptr<SDL_Texture>& shared() const { return texture_; }
    // Where the picture sits in sdl(), in texels.
    const SDL_Rect& area() const { return area_; }
    int pageWidth() const { return pageWidth_; }
    int pageHeight() const { return pageHeight_; }

private:
    std::shared_ptr<SDL_Texture> texture_;
    SDL_Rect area_;
    int pageWidth_;
    int pageHeight_;
};

}  // namespace engine::backend
