/*
 * Packs pictures into large shared textures, the pages. Place cuts a spot from a page's free
 * rectangles, uploads a bordered copy there and returns a texture that holds a lease on the spot.
 * When the last holder lets go the lease expires, but the spot is taken back only when Place,
 * HasRoom or FreeArea next looks at that page. PrepareNextPage makes a page in two steps, one a
 * call, so that a caller can spread the cost; NewPage takes whatever steps remain.
 */
#include "engine/backend/TextureAtlas.h"

#include <algorithm>

#include "engine/backend/SdlTexture.h"

namespace engine::backend {
namespace {

// Texels repeated on each side, so that filtering at a picture's edge reads its own colour and not
// its neighbour's.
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
        // Clamping does the repeating: output rows 0 and 1 both read source row 0, and the last
        // two both read the last. The columns work the same way.
        const Uint32* row = in + std::clamp(y - kBorder, 0, h - 1) * inPitch;
        for (int x = 0; x < out->w; ++x) px[y * outPitch + x] = row[std::clamp(x - kBorder, 0, w - 1)];
    }
    return out;
}

}  // namespace

TexturePtr TextureAtlas::Place(SDL_Surface* picture) {
    if (!picture || !Takes(picture->w, picture->h) || picture->format->format != SDL_PIXELFORMAT_ARGB8888)
        return nullptr;
    // Space is sought and taken with the border included: a 10 x 10 picture needs 12 x 12.
    const int w = picture->w + 2 * kBorder, h = picture->h + 2 * kBorder;
    Page* page = nullptr;
    int fit = -1;
    for (Page& p : pages_) {
        FreeReleased(p);
        // The first page with a fitting rectangle wins, even if a later page would fit more
        // tightly.
        if ((fit = BestFit(p, w, h)) >= 0) {
            page = &p;
            break;
        }
    }
    if (!page) {
        page = NewPage();
        if (!page || (fit = BestFit(*page, w, h)) < 0) return nullptr;
    }
    const SDL_Rect at{page->free[size_t(fit)].x, page->free[size_t(fit)].y, w, h};
    SDL_Surface* bordered = Bordered(picture);
    if (!bordered) return nullptr;
    int uploaded = SDL_UpdateTexture(page->texture.get(), &at, bordered->pixels, bordered->pitch);
    SDL_FreeSurface(bordered);
    if (uploaded != 0) return nullptr;
    // The rectangle is cut only after the upload has succeeded, so a failure leaves the free list
    // as it was.
    Take(*page, fit, w, h);
    // The value means nothing; only the reference count is used. The page can tell whether the
    // lease has expired, and the returned texture keeps it alive.
    auto lease = std::make_shared<const char>(0);
    page->placed.push_back({at, lease});
    SDL_Rect area{at.x + kBorder, at.y + kBorder, picture->w, picture->h};
    return std::make_shared<SdlTexture>(page->texture, area, kPageSize, kPageSize, std::move(lease));
}

// Looks only at the pages there are. Place may still succeed after a false, by adding a page.
bool TextureAtlas::HasRoom(int w, int h) {
    if (!Takes(w, h)) return false;
    for (Page& p : pages_) {
        FreeReleased(p);
        if (BestFit(p, w + 2 * kBorder, h + 2 * kBorder) >= 0) return true;
    }
    return false;
}

// In texels, summed over scattered rectangles, so a large total does not mean that a large picture
// fits.
long TextureAtlas::FreeArea() {
    long area = 0;
    for (Page& p : pages_) {
        FreeReleased(p);
        for (const SDL_Rect& r : p.free) area += static_cast<long>(r.w) * r.h;
    }
    return area;
}

// True when a step was done. False means that the page is ready, or that its texture could not be
// created; NewPage tells the two apart by next_.
bool TextureAtlas::PrepareNextPage() {
    if (!next_) {
        SDL_Texture* t = maker_.Begin(kPageSize, kPageSize, SDL_TEXTUREACCESS_STATIC);
        if (!t) return false;
        next_.reset(t, SDL_DestroyTexture);
        nextFinished_ = false;
        return true;
    }
    if (nextFinished_) return false;
    maker_.Finish(next_.get(), kPageSize, kPageSize);
    nextFinished_ = true;
    return true;
}

// Best short side fit: the free rectangle that leaves the least on its tighter side.
int TextureAtlas::BestFit(const Page& page, int w, int h) {
    // Larger than any possible leftover, so the first rectangle that fits is accepted. For 30 x
    // 30, a 100 x 40 rectangle (10 left) beats a 50 x 50 one (20 left); on a tie the earlier
    // stays.
    int best = -1, bestLeft = kPageSize + 1;
    for (size_t i = 0; i < page.free.size(); ++i) {
        const SDL_Rect& r = page.free[i];
        if (r.w < w || r.h < h) continue;
        const int left = std::min(r.w - w, r.h - h);
        if (left < bestLeft) {
            best = static_cast<int>(i);
            bestLeft = left;
        }
    }
    return best;
}

// The picture takes the free rectangle's top left corner; what is left is cut in two along the
// shorter leftover side, so the larger piece stays whole.
void TextureAtlas::Take(Page& page, int index, int w, int h) {
    // A copy, because the entry is erased before its sizes are used.
    const SDL_Rect r = page.free[size_t(index)];
    page.free.erase(page.free.begin() + index);
    // For 30 x 20 out of 100 x 60 the leftovers are 70 and 40, so the right piece keeps the full
    // height at 70 x 60, and 30 x 40 remains below. Pieces without area are dropped.
    const bool cutAcross = r.w - w < r.h - h;
    const SDL_Rect right{r.x + w, r.y, r.w - w, cutAcross ? h : r.h};
    const SDL_Rect below{r.x, r.y + h, cutAcross ? r.w : w, r.h - h};
    for (const SDL_Rect& piece : {right, below})
        if (piece.w > 0 && piece.h > 0) page.free.push_back(piece);
}

void TextureAtlas::FreeReleased(Page& page) {
    const size_t before = page.placed.size();
    for (auto it = page.placed.begin(); it != page.placed.end();) {
        if (!it->lease.expired()) {
            ++it;
            continue;
        }
        page.free.push_back(it->area);
        it = page.placed.erase(it);
    }
    // Merging is worth its scan only when something came back.
    if (page.placed.size() != before) MergeFree(page);
}

// Two free rectangles side by side with the same extent across become one, until none are left.
void TextureAtlas::MergeFree(Page& page) {
    // Each merge erases an entry and shifts the indices, so the search starts over. Trying every
    // pair in both orders lets the tests look only for b below or to the right of a: 50 x 20 with
    // 50 x 30 right under it becomes 50 x 50.
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < page.free.size() && !merged; ++i) {
            for (size_t j = 0; j < page.free.size() && !merged; ++j) {
                SDL_Rect& a = page.free[i];
                const SDL_Rect& b = page.free[j];
                if (i == j) continue;
                if (a.x == b.x && a.w == b.w && a.y + a.h == b.y) a.h += b.h, merged = true;
                else if (a.y == b.y && a.h == b.h && a.x + a.w == b.x) a.w += b.w, merged = true;
                if (merged) page.free.erase(page.free.begin() + static_cast<std::ptrdiff_t>(j));
            }
        }
    }
}

int TextureAtlas::DropUnused() {
    // A count of 1 means that only the page itself still holds its texture; placed pictures were
    // given the same shared pointer.
    return static_cast<int>(std::erase_if(pages_, [](const Page& p) { return p.texture.use_count() == 1; }));
}

TextureAtlas::Page* TextureAtlas::NewPage() {
    // The steps still to take are taken now.
    while (PrepareNextPage()) continue;
    if (!next_) return nullptr;
    // A new page starts as a single free rectangle covering all of it. Moving next_ out leaves it
    // null, so the next PrepareNextPage begins another page.
    pages_.push_back({std::move(next_), {{0, 0, kPageSize, kPageSize}}, {}});
    return &pages_.back();
}

}  // namespace engine::backend
