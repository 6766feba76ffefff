#include "engine/backend/TextureAtlas.h"

#include <algorithm>

#include "engine/backend/SdlTexture.h"

namespace engine::backend {
namespace {

constexpr int kBorder = 1;

// The picture with its edge texels repeated once around it.
SDL_Surface* Bordered(SDL_Surface* picture) {
    const int w = picture->w, h = picture->h;
    SDL_Surface* out =
        SDL_CreateRGBSurfaceWithFormat(0, w + 2 * kBorder, h + 2 * kBorder, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    const int inPitch = picture->pitch / 4, outPitch = out->pitch / 4;
    const auto* in = static_cast<const Uint32*>(picture->pixels);
    auto* px = static_cast<Uint32*>(out->pixels);
    for (int y = 0; y < out->h; ++y) {
        const Uint32* row = in + std::clamp(y - kBorder, 0, h - 1) * inPitch;
        for (int x = 0; x < out->w; ++x) px[y * outPitch + x] = row[std::clamp(x - kBorder, 0, w - 1)];
    }
    return out;
}

}  // namespace

TexturePtr TextureAtlas::Place(SDL_Surface* picture) {
    if (!picture || picture->w > kLargest || picture->h > kLargest ||
        picture->format->format != SDL_PIXELFORMAT_ARGB8888)
        return nullptr;
    const int w = picture->w + 2 * kBorder, h = picture->h + 2 * kBorder;
    SDL_Rect at{};
    Page* page = nullptr;
    for (Page& p : pages_)
        if (Fit(p, w, h, at)) {
            page = &p;
            break;
        }
    if (!page) {
        page = NewPage();
        if (!page || !Fit(*page, w, h, at)) return nullptr;
    }
    SDL_Surface* bordered = Bordered(picture);
    if (!bordered) return nullptr;
    int uploaded = SDL_UpdateTexture(page->texture.get(), &at, bordered->pixels, bordered->pitch);
    SDL_FreeSurface(bordered);
    if (uploaded != 0) return nullptr;
    SDL_Rect area{at.x + kBorder, at.y + kBorder, picture->w, picture->h};
    return std::make_shared<SdlTexture>(page->texture, area, kPageSize, kPageSize);
}

// Shelf packing: pictures go left to right on a shelf as tall as the tallest of them; a picture
// that no longer fits opens the next shelf below.
bool TextureAtlas::Fit(Page& page, int w, int h, SDL_Rect& at) {
    int x = page.shelfX, y = page.shelfY, shelf = page.shelfHeight;
    if (x + w > kPageSize) {
        x = 0;
        y += shelf;
        shelf = 0;
    }
    if (y + h > kPageSize) return false;
    at = {x, y, w, h};
    page.shelfX = x + w;
    page.shelfY = y;
    page.shelfHeight = std::max(shelf, h);
    return true;
}

int TextureAtlas::DropUnused() {
    return static_cast<int>(std::erase_if(pages_, [](const Page& p) { return p.texture.use_count() == 1; }));
}

TextureAtlas::Page* TextureAtlas::NewPage() {
    SDL_Texture* t = maker_.Create(kPageSize, kPageSize, SDL_TEXTUREACCESS_STATIC);
    if (!t) return nullptr;
    pages_.push_back({std::shared_ptr<SDL_Texture>(t, SDL_DestroyTexture)});
    return &pages_.back();
}

}  // namespace engine::backend
