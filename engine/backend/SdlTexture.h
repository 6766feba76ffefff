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
    // `lease` keeps the area an atlas picture's own: the page hands it out again once no texture holds it.
    SdlTexture(std::shared_ptr<SDL_Texture> page, SDL_Rect area, int pageWidth, int pageHeight,
               std::shared_ptr<const void> lease = {})
        : Texture(area.w, area.h),
          texture_(std::move(page)),
          area_(area),
          pageWidth_(pageWidth),
          pageHeight_(pageHeight),
          lease_(std::move(lease)) {}

    SDL_Texture* sdl() const { return texture_.get(); }
    const std::shared_ptr<SDL_Texture>& shared() const { return texture_; }
    // Where the picture sits in sdl(), in texels.
    const SDL_Rect& area() const { return area_; }
    int pageWidth() const { return pageWidth_; }
    int pageHeight() const { return pageHeight_; }
    const std::shared_ptr<const void>& lease() const { return lease_; }
    // The same picture in another place (`to`'s), taken over between frames, when nothing drawn
    // waits on either texture.
    void MoveTo(const SdlTexture& to) {
        texture_ = to.texture_;
        area_ = to.area_;
        pageWidth_ = to.pageWidth_;
        pageHeight_ = to.pageHeight_;
        lease_ = to.lease_;
    }

private:
    std::shared_ptr<SDL_Texture> texture_;
    SDL_Rect area_;
    int pageWidth_;
    int pageHeight_;
    std::shared_ptr<const void> lease_;
};

}  // namespace engine::backend
