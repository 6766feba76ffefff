#pragma once
#include <SDL.h>

#include <memory>
#include <vector>

#include "engine/backend/TextureMaker.h"
#include "engine/render/Texture.h"

namespace engine::backend {

// Packs small pictures onto shared pages, so that a street of sprites draws from a handful of
// textures. Switching the bound texture is what a frame of many sprites costs on a CPU rasteriser
// (tens of microseconds a switch, against well under one for a draw from the same texture).
// Each picture keeps a one-texel border copied from its own edge, so filtering at its rim reads
// what it would read from a texture of its own.
class TextureAtlas {
public:
    static constexpr int kPageSize = 1024;
    static constexpr int kLargest = 512;  // pictures wider or taller than this get their own texture

    explicit TextureAtlas(SDL_Renderer* renderer) : maker_(renderer) {}

    // The picture on some page; null when it is too large or no page could be made.
    TexturePtr Place(SDL_Surface* picture);
    // Frees the pages no picture is drawn from any more (after a change of screen size); how many went.
    int DropUnused();
    int pageCount() const { return static_cast<int>(pages_.size()); }

private:
    struct Page {
        std::shared_ptr<SDL_Texture> texture;
        int shelfY = 0;       // top of the open shelf
        int shelfHeight = 0;  // tallest picture on it so far
        int shelfX = 0;       // next free column on it
    };

    bool Fit(Page& page, int w, int h, SDL_Rect& at);
    Page* NewPage();

    TextureMaker maker_;
    std::vector<Page> pages_;
};

}  // namespace engine::backend
