/*
 * Draws queued blits while skipping the grid cells that later opaque boxes fill completely. Draw
 * makes two passes: from the last blit to the first it cuts each box down to the cells still
 * uncovered, then from first to last it renders the pieces left. Begin sets the grid size that
 * covered_ is laid out by, so it comes before Draw.
 */
#include "engine/backend/BlitQueue.h"

#include <algorithm>

namespace engine::backend {

void BlitQueue::Begin(int width, int height) {
    blits_.clear();
    // Rounded up, so a partial cell at the edge counts: 100 pixels make 4 columns.
    columns_ = (std::max(0, width) + kCell - 1) / kCell;
    rows_ = (std::max(0, height) + kCell - 1) / kCell;
}

void BlitQueue::Uncovered(const Box& box, std::vector<Box>& out) const {
    if (box.w <= 0 || box.h <= 0) return;
    // Takes in each cell the box touches: x 10, w 60 gives columns 0 to 2. With column 1 covered,
    // the pieces run from 10 to 32 and from 64 to 70.
    const int c0 = box.x / kCell, c1 = std::min(columns_, (box.x + box.w + kCell - 1) / kCell);
    const int r0 = box.y / kCell, r1 = std::min(rows_, (box.y + box.h + kCell - 1) / kCell);
    for (int r = r0; r < r1; ++r) {
        const int top = std::max(box.y, r * kCell), bottom = std::min(box.y + box.h, (r + 1) * kCell);
        for (int c = c0; c < c1;) {
            if (Covered(c, r)) {
                ++c;
                continue;
            }
            int end = c;
            while (end < c1 && !Covered(end, r)) ++end;
            const int left = std::max(box.x, c * kCell), right = std::min(box.x + box.w, end * kCell);
            // A run over the box's whole height is carried down while the rows below repeat it.
            Box piece{left, top, right - left, bottom - top};
            if (!out.empty() && out.back().x == piece.x && out.back().w == piece.w &&
                out.back().y + out.back().h == piece.y)
                out.back().h += piece.h;
            else out.push_back(piece);
            c = end;
        }
    }
}

void BlitQueue::Cover(const Box& box) {
    // Rounds inward, the opposite of Uncovered: x 10, w 60 marks only column 1, as columns 0 and 2
    // are partly filled and what lies beneath may still show there.
    const int c0 = (box.x + kCell - 1) / kCell, c1 = std::min(columns_, (box.x + box.w) / kCell);
    const int r0 = (box.y + kCell - 1) / kCell, r1 = std::min(rows_, (box.y + box.h) / kCell);
    for (int r = r0; r < r1; ++r)
        for (int c = c0; c < c1; ++c) covered_[static_cast<size_t>(r * columns_ + c)] = 1;
}

double BlitQueue::Draw(SDL_Renderer* renderer) {
    covered_.assign(static_cast<size_t>(columns_) * static_cast<size_t>(rows_), 0);
    copies_.resize(blits_.size());
    blends_.resize(blits_.size());
    // Front to back: each blit keeps what those after it leave uncovered, then covers its own part.
    for (size_t i = blits_.size(); i-- > 0;) {
        copies_[i].clear();
        blends_[i].clear();
        for (const Box& b : blits_[i].copied) Uncovered(b, copies_[i]);
        for (const Box& b : blits_[i].blended) Uncovered(b, blends_[i]);
        // Comes after both lists are cut, or the blit would hide itself. Blended boxes are not
        // marked, as what lies beneath shows through them.
        for (const Box& b : blits_[i].copied) Cover(b);
    }
    double filled = 0;
    auto blit = [&](const Blit& q, const Box& b) {
        const SDL_Rect from{q.srcX + b.x - q.x, q.srcY + b.y - q.y, b.w, b.h};
        const SDL_Rect to{b.x, b.y, b.w, b.h};
        filled += static_cast<double>(b.w) * b.h;
        SDL_RenderCopy(renderer, q.texture.get(), &from, &to);
    };
    for (size_t i = 0; i < blits_.size(); ++i) {
        const Blit& q = blits_[i];
        SDL_Texture* t = q.texture.get();
        // Tint and blend mode are state of the texture, not of the copy, so they are set anew for
        // each blit that may share it.
        SDL_SetTextureColorMod(t, q.color.r, q.color.g, q.color.b);
        SDL_SetTextureAlphaMod(t, q.color.a);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
        for (const Box& b : copies_[i]) blit(q, b);
        SDL_SetTextureBlendMode(t, q.blend);
        for (const Box& b : blends_[i]) blit(q, b);
    }
    blits_.clear();
    return filled;
}

}  // namespace engine::backend
