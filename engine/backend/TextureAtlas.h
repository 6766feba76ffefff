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
// Memory: a page costs its full 4 MB however little of it is used, so the free space is kept as
// rectangles: a picture goes into the one it fits best on the first page that has room, and the
// area of a picture no texture holds any more is free again (pictures come and go at new sizes as
// the street goes by). Pages without pictures are let go.
// Time: a new page costs more than a frame can spare (its storage is made twice over on OpenGL, see
// TextureMaker), so the next page can be made ahead in steps, between frames, once a picture waiting
// to be placed finds no room.
class TextureAtlas {
public:
    static constexpr int kPageSize = 1024;
    static constexpr int kLargest = 512;  // pictures wider or taller than this get their own texture
    // Whether a w x h picture goes onto a page.
    static bool Takes(int w, int h) { return w <= kLargest && h <= kLargest; }

    explicit TextureAtlas(SDL_Renderer* renderer) : maker_(renderer) {}

    // The picture on some page; null when it is too large or no page could be made.
    TexturePtr Place(SDL_Surface* picture);
    // Whether a w x h picture fits on a page there is.
    bool HasRoom(int w, int h);
    // Texels free on the pages there are, however cut up.
    long FreeArea();
    // One step towards the next page, made ahead of need; false when it is ready already.
    bool PrepareNextPage();
    // Frees the pages no picture is drawn from any more (after a change of screen size); how many went.
    int DropUnused();
    // Lets go of the next page made ahead (with the pictures of a scene).
    void DropNextPage() { next_.reset(); }
    int pageCount() const { return static_cast<int>(pages_.size()); }

private:
    struct Placed {
        SDL_Rect area;  // border included
        std::weak_ptr<const void> lease;
    };
    struct Page {
        std::shared_ptr<SDL_Texture> texture;
        std::vector<SDL_Rect> free;
        std::vector<Placed> placed;
    };

    // The index into page.free of the best fit for w x h, or -1.
    static int BestFit(const Page& page, int w, int h);
    static void Take(Page& page, int index, int w, int h);
    static void FreeReleased(Page& page);
    static void MergeFree(Page& page);
    // The page made ahead, finished if need be, or else a new one.
    Page* NewPage();

    TextureMaker maker_;
    std::vector<Page> pages_;
    std::shared_ptr<SDL_Texture> next_;
    bool nextFinished_ = false;
};

}  // namespace engine::backend
