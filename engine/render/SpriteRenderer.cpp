/*
 * Draws one picture in the world, either whole or cut into rectangles that leave out its empty and
 * hidden parts. Place decides whether the sprite shows this frame, keeps its texture at the right
 * size and works out where it lands. When PrepareDraw has run it leaves the cut pieces for the
 * next Draw, which uses them once; otherwise Draw places the sprite itself and applies the mask.
 * DrawPieces serves both ways and reads the shared `placed_`, `degrees_` and `texture_`, so these
 * must belong to the pieces it is given.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/PictureSizing.h"
#include "engine/render/SpriteMask.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/serial/FieldVisitor.h"

namespace engine {

HOMEWARD_COMPONENT(SpriteRenderer);

void SpriteRenderer::Reflect(FieldVisitor& v) {
    v.Resource("sprite", sprite, "sprite");
    v.Field("color", color);
    v.Field("flipX", flipX);
    v.Field("flipY", flipY);
    v.Field("size", size);
    v.Field("pivot", pivot);
    ReflectEnum(v, "maskInteraction", maskInteraction,
                {{0, "None"}, {1, "VisibleInsideMask"}, {2, "VisibleOutsideMask"}});
    ReflectSorting(v);
}

// `size` counts only when both sides are set. Otherwise 100 picture pixels make a unit, so 250 x
// 100 pixels are 2.5 x 1 units. Without a backend or a sprite the unset size comes back as it is.
Vec2 SpriteRenderer::WorldSize() {
    if (size.x > 0 && size.y > 0) return size;
    RenderBackend* b = RenderBackend::Current();
    if (!b || sprite.empty()) return size;
    return b->PictureSize(sprite) / 100.f;
}

void SpriteRenderer::Bounds(Vec2& min, Vec2& max) {
    Vec2 s = WorldSize();
    const Affine2 m = transform()->WorldMatrix();
    Vec2 corners[4] = {{-pivot.x * s.x, -pivot.y * s.y},
                       {(1 - pivot.x) * s.x, -pivot.y * s.y},
                       {-pivot.x * s.x, (1 - pivot.y) * s.y},
                       {(1 - pivot.x) * s.x, (1 - pivot.y) * s.y}};
    // Starts from a real corner, so the box does not stretch to the world origin. Taking all four
    // corners through the matrix gives the upright box around a turned sprite.
    min = max = m.Apply(corners[0]);
    for (Vec2 c : corners) {
        Vec2 p = m.Apply(c);
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
}

// Scale counts without its sign, because Place turns a negative scale into a flip. A 250 pixel
// picture at scale -2 and 108 pixels per unit is 2.5 x 2 x 108 = 540 pixels wide.
Vec2 SpriteRenderer::ShownSize(Vec2 native, Vec2 scale, float pixelsPerUnit) const {
    const Vec2 s = size.x > 0 && size.y > 0 ? size : native / 100.f;
    return {s.x * std::abs(scale.x) * pixelsPerUnit, s.y * std::abs(scale.y) * pixelsPerUnit};
}

void SpriteRenderer::AskAhead(const std::string& picture) {
    RenderBackend* b = RenderBackend::Current();
    // Until Place has run once the pixels per unit are unknown, and so is the size to ask for.
    if (!b || picture.empty() || lastPixelsPerUnit_ <= 0) return;
    const Vec2 native = b->PictureSize(picture);
    const Vec2 shown = ShownSize(native, transform()->lossyScale(), lastPixelsPerUnit_);
    if (shown.x < 0.5f || shown.y < 0.5f) return;
    const auto raster = PictureSizing::RasterSize(native, shown);
    // Path and size are worked out just as Place does it, so that the later load asks for the very
    // picture prepared here.
    b->PrefetchPicture(PictureSizing::TrimmedPath(picture), raster.width, raster.height);
}

void SpriteRenderer::ReleaseTextures() {
    texture_.reset();
    // No raster has a size of -1, so the next Place is sure to see its picture as out of date.
    textureWidth_ = textureHeight_ = -1;
}

// A sprite within half an output size of the output is about to show (two seconds and more of a walk):
// its picture is made ahead, off the main thread. Farther away it lets its picture go, so a long street
// holds only what is near.
SpriteRenderer::Reach SpriteRenderer::ReachOf(const DrawContext& context, const Rect& dest) {
    // A turned picture reaches out to its diagonal whichever way it points.
    const float turn = transform()->rotation() != 0 ? std::max(dest.size.x, dest.size.y) : 0;
    // The margin is a share of the output: 0.5 on a 1920 pixel wide output reaches 960 pixels past
    // each side. A box that only touches the limit is outside.
    auto within = [&](float margin) {
        const float mx = margin * context.width + turn, my = margin * context.height + turn;
        return dest.min.x < context.width + mx && dest.min.x + dest.size.x > -mx && dest.min.y < context.height + my &&
               dest.min.y + dest.size.y > -my;
    };
    if (within(0)) return Reach::Shown;
    return within(0.5f) ? Reach::Near : Reach::Far;
}

// False means nothing is to be drawn this frame. True promises that `texture_` is set and `out` is
// filled in, which PrepareDraw and Draw rely on without checking again.
bool SpriteRenderer::Place(DrawContext& context, Placement& out) {
    if (sprite.empty() || color.a <= 0) return false;
    RenderBackend& b = *context.backend;
    // Noted before the tests below, so AskAhead can work for a sprite that is still far away.
    lastPixelsPerUnit_ = context.pixelsPerUnit;
    Vec2 native = b.PictureSize(sprite);
    const Vec2 scale = transform()->lossyScale();
    Vec2 shown = ShownSize(native, scale, context.pixelsPerUnit);
    if (shown.x < 0.5f || shown.y < 0.5f) return false;
    Vec2 at = context.WorldToPixel(transform()->position());
    // The pivot is measured from the bottom and the centre from the top: pivot.y 0.25 on a height
    // of 200 puts the centre 150 pixels down.
    out.centre = {pivot.x * shown.x, (1 - pivot.y) * shown.y};
    out.dest = {at - out.centre, shown};
    const Reach reach = ReachOf(context, out.dest);
    if (reach == Reach::Far) {
        ReleaseTextures();
        return false;
    }
    auto raster = PictureSizing::RasterSize(native, shown);
    // Compares the size asked for, not the texture's own: a trimmed texture can be smaller than
    // its raster size and would then be loaded again every frame.
    const bool current =
        texture_ && texturePath_ == sprite && raster.width == textureWidth_ && raster.height == textureHeight_;
    // A nearby sprite keeps the texture it holds, even one of the wrong size, and only asks for
    // the right one ahead of time.
    if (reach == Reach::Near) {
        if (!current) b.PrefetchPicture(PictureSizing::TrimmedPath(sprite), raster.width, raster.height);
        return false;
    }
    if (!current || texture_->standIn()) {
        texture_ = b.LoadPicture(PictureSizing::TrimmedPath(sprite), raster.width, raster.height);
        texturePath_ = sprite;
        textureWidth_ = raster.width;
        textureHeight_ = raster.height;
    }
    if (!texture_) return false;
    // A flip and a negative scale cancel out.
    out.flipX = flipX != (scale.x < 0);
    out.flipY = flipY != (scale.y < 0);
    // The texture holds the picture cut to what shows of it: it goes where that part of the whole
    // would be drawn (mirrored with it), and turns about the same point.
    const Rect& part = texture_->part();
    if (part != Rect{{0, 0}, {1, 1}}) {
        const Rect whole = out.dest;
        // For a part starting at 0.2 and 0.5 wide, in a box 400 wide, the offset is 80 pixels;
        // mirrored it is 1 - 0.2 - 0.5 = 0.3, so 120.
        const float x = out.flipX ? 1 - part.min.x - part.size.x : part.min.x;
        const float y = out.flipY ? 1 - part.min.y - part.size.y : part.min.y;
        const Vec2 offset{x * whole.size.x, y * whole.size.y};
        out.dest = {whole.min + offset, {part.size.x * whole.size.x, part.size.y * whole.size.y}};
        // The centre is relative to the box's corner, so it moves back by as much as the corner
        // moved on, and the turning point stays put on the screen.
        out.centre = out.centre - offset;
    }
    return true;
}

namespace {

// Texels [first, last) that pixels from `from` to `to` sample (bilinear taps and rounding included).
void Footprint(float from, float to, float origin, float texelsPerPixel, int texels, bool flip, int& first, int& last) {
    // At 2 texels per pixel, pixels 16 to 32 cover texels 32 to 64, returned as [31, 65). Flipped
    // in a picture of 100 texels they cover 36 to 68 instead.
    float a = (from - origin) * texelsPerPixel, b = (to - origin) * texelsPerPixel;
    if (flip) {
        float t = static_cast<float>(texels) - b;
        b = static_cast<float>(texels) - a;
        a = t;
    }
    // The extra texel on each side can take the range below 0 or past the picture's last texel.
    first = static_cast<int>(std::floor(a)) - 1;
    last = static_cast<int>(std::ceil(b)) + 1;
}

}  // namespace

// Lays the cells over the sprite's own unturned box instead of the screen. The occlusion grid is
// upright on the screen, so a turned sprite neither reads nor marks it. The pieces are stored
// unturned, and DrawPieces turns their corners.
void SpriteRenderer::PrepareTurned() {
    const AlphaCoverage& coverage = *texture_->coverage();
    const Rect& d = placed_.dest;
    const float cell = static_cast<float>(OcclusionGrid::kCell);
    const float perX = static_cast<float>(texture_->width()) / d.size.x;
    const float perY = static_cast<float>(texture_->height()) / d.size.y;
    const int columns = static_cast<int>(std::ceil(d.size.x / cell)),
              rows = static_cast<int>(std::ceil(d.size.y / cell));
    cells_.Reset(columns, rows);
    // A pixel whose centre falls in a cell left out samples only see-through texels of that cell's
    // footprint, turned or not: drawing it would change nothing.
    for (int r = 0; r < rows; ++r) {
        int ty0, ty1;
        // The last row and column are cut at the box's edge: with cells of 16, a side of 40 pixels
        // has three cells and the last is 8 long.
        Footprint(static_cast<float>(r) * cell, std::min(d.size.y, static_cast<float>(r + 1) * cell), 0, perY,
                  texture_->height(), placed_.flipY, ty0, ty1);
        for (int c = 0; c < columns; ++c) {
            int tx0, tx1;
            Footprint(static_cast<float>(c) * cell, std::min(d.size.x, static_cast<float>(c + 1) * cell), 0, perX,
                      texture_->width(), placed_.flipX, tx0, tx1);
            if (coverage.AnyVisible(tx0, ty0, tx1, ty1)) cells_.Show(c, r);
        }
    }
    for (const ShownCells::Piece& p : cells_.Group()) {
        float left = static_cast<float>(p.first) * cell, right = std::min(d.size.x, static_cast<float>(p.end) * cell);
        float top = static_cast<float>(p.top) * cell, bottom = std::min(d.size.y, static_cast<float>(p.bottom) * cell);
        pieces_.push_back({{d.min.x + left, d.min.y + top}, {right - left, bottom - top}});
    }
}

// Sorts the screen cells under the sprite into hidden, empty, solid and blended ones, then groups
// the last two into pieces for Draw. It must run front to back across renderers, since each reads
// the cells that nearer ones have covered.
void SpriteRenderer::PrepareDraw(DrawContext& context, OcclusionGrid& occlusion) {
    // Cleared first, so that each early return leaves Draw to take the whole-picture way.
    piecewise_ = false;
    if (maskInteraction != MaskInteraction::None) return;
    if (!Place(context, placed_) || !texture_->coverage()) return;
    piecewise_ = true;
    pieces_.clear();
    solidPieces_.clear();
    // The backend turns clockwise for positive degrees, hence the sign, which Draw uses too.
    degrees_ = -transform()->rotation();
    if (degrees_ != 0) {
        PrepareTurned();
        return;
    }
    const AlphaCoverage& coverage = *texture_->coverage();
    const Rect& d = placed_.dest;
    const float cell = static_cast<float>(OcclusionGrid::kCell);
    const float x0 = d.min.x, y0 = d.min.y, x1 = d.min.x + d.size.x, y1 = d.min.y + d.size.y;
    const float perX = static_cast<float>(texture_->width()) / d.size.x;
    const float perY = static_cast<float>(texture_->height()) / d.size.y;
    // Only what is drawn fully opaque hides what lies beneath (alpha blending leaves none of it).
    const bool opaque = color.a * 255.f + 0.5f >= 255.f;
    // The screen cells the box touches, kept within the grid: with cells of 16, a box from 20 to
    // 70 gives columns 1 up to, but not including, 5.
    int c0 = std::max(0, static_cast<int>(std::floor(x0 / cell))),
        c1 = std::min(occlusion.columns(), static_cast<int>(std::ceil(x1 / cell)));
    int r0 = std::max(0, static_cast<int>(std::floor(y0 / cell))),
        r1 = std::min(occlusion.rows(), static_cast<int>(std::ceil(y1 / cell)));
    // Both grids count from (c0, r0), which is why marks subtract it and `place` adds it back.
    cells_.Reset(c1 - c0, r1 - r0);
    solid_.Reset(c1 - c0, r1 - r0);
    solidCells_.clear();
    for (int r = r0; r < r1; ++r) {
        float top = std::max(y0, static_cast<float>(r) * cell), bottom = std::min(y1, static_cast<float>(r + 1) * cell);
        int ty0, ty1;
        Footprint(top, bottom, y0, perY, texture_->height(), placed_.flipY, ty0, ty1);
        // A cell only partly inside the box must not count as covered, as what lies beneath still
        // shows in the rest of it.
        bool fullRow = y0 <= static_cast<float>(r) * cell && static_cast<float>(r + 1) * cell <= y1;
        for (int c = c0; c < c1; ++c) {
            // Left unmarked in both grids, so a piece of either kind may stretch over it.
            if (occlusion.Covered(c, r)) continue;
            float left = std::max(x0, static_cast<float>(c) * cell),
                  right = std::min(x1, static_cast<float>(c + 1) * cell);
            int tx0, tx1;
            Footprint(left, right, x0, perX, texture_->width(), placed_.flipX, tx0, tx1);
            // A copied piece may take in cells covered later, never one that shows through.
            if (!coverage.AnyVisible(tx0, ty0, tx1, ty1)) {
                solid_.Block(c - c0, r - r0);
                continue;
            }
            bool fullCell = fullRow && x0 <= static_cast<float>(c) * cell && static_cast<float>(c + 1) * cell <= x1;
            if (opaque && fullCell && coverage.AllOpaque(tx0, ty0, tx1, ty1)) {
                // From here on, renderers farther back skip this cell.
                occlusion.Cover(c, r);
                solid_.Show(c - c0, r - r0);
                // Whether these are copied or blended depends on how many there are, so they are
                // listed until the count is known.
                solidCells_.emplace_back(c - c0, r - r0);
                continue;
            }
            // Partly see-through or only partly inside: it has to be blended, so no copied piece
            // may reach it.
            solid_.Block(c - c0, r - r0);
            cells_.Show(c - c0, r - r0);
        }
    }
    // Drawing more of the picture than shows never changes the screen: what a piece takes in is
    // see-through or covered later by something opaque.
    auto place = [&](const std::vector<ShownCells::Piece>& from, std::vector<Rect>& to) {
        for (const ShownCells::Piece& p : from) {
            // Cells go back to output pixels, cut at the sprite's box so that edge pieces do not
            // spill past the picture.
            float left = std::max(x0, static_cast<float>(c0 + p.first) * cell),
                  right = std::min(x1, static_cast<float>(c0 + p.end) * cell);
            float top = std::max(y0, static_cast<float>(r0 + p.top) * cell),
                  bottom = std::min(y1, static_cast<float>(r0 + p.bottom) * cell);
            to.push_back({{left, top}, {right - left, bottom - top}});
        }
    };
    // Opaque cells copy their texels, which blending them would give too, for less than half the fill
    // cost on a CPU rasteriser (which also drops what an opaque draw hides); a few are not worth a
    // draw of their own.
    const bool copies = static_cast<int>(solidCells_.size()) >= kMinCopiedCells;
    for (auto [c, r] : solidCells_) {
        // Blocking keeps blended pieces off the copied cells; when there are too few to copy, they
        // join the blended ones instead.
        if (copies) cells_.Block(c, r);
        else cells_.Show(c, r);
    }
    if (copies) place(solid_.Group(), solidPieces_);
    place(cells_.Group(), pieces_);
}

void SpriteRenderer::DrawPieces(DrawContext& context, const std::vector<Rect>& pieces, BlendMode blend) {
    // Either list may be empty, and then no draw is issued; otherwise all the pieces go out in a
    // single call.
    if (pieces.empty()) return;
    const Rect& d = placed_.dest;
    std::vector<Vertex2D> v;
    std::vector<int> idx;
    v.reserve(pieces.size() * 4);
    idx.reserve(pieces.size() * 6);
    auto uv = [&](float x, float y) {
        // Coordinates come from the place within the whole box, so neighbouring pieces join up. In
        // a box from 100, 200 wide, x = 150 gives 0.25, or 0.75 when flipped.
        float u = (x - d.min.x) / d.size.x, w = (y - d.min.y) / d.size.y;
        return Vec2{placed_.flipX ? 1 - u : u, placed_.flipY ? 1 - w : w};
    };
    // Turned clockwise on the screen about the placement's centre, as a whole picture turns.
    const Vec2 pivotAt = d.min + placed_.centre;
    const float turn = degrees_ * 3.14159265f / 180.f, cs = std::cos(turn), sn = std::sin(turn);
    auto at = [&](float x, float y) {
        // Upright corners skip the arithmetic and stay exactly on the cell edges.
        if (degrees_ == 0) return Vec2{x, y};
        const float dx = x - pivotAt.x, dy = y - pivotAt.y;
        // With y pointing down this turns clockwise: at 90 degrees a point to the right of the
        // pivot ends up below it.
        return Vec2{pivotAt.x + dx * cs - dy * sn, pivotAt.y + dx * sn + dy * cs};
    };
    for (const Rect& p : pieces) {
        int base = static_cast<int>(v.size());
        float l = p.min.x, t = p.min.y, r = p.min.x + p.size.x, b = p.min.y + p.size.y;
        // The texture coordinates use the unturned position, so the picture turns along with its
        // corners.
        v.push_back({at(l, t), color, uv(l, t)});
        v.push_back({at(r, t), color, uv(r, t)});
        v.push_back({at(r, b), color, uv(r, b)});
        v.push_back({at(l, b), color, uv(l, b)});
        // Indices are offset by the corners already added: the second piece uses 4, 5, 6 and 4, 6,
        // 7.
        for (int k : {0, 1, 2, 0, 2, 3}) idx.push_back(base + k);
    }
    context.backend->DrawTriangles(texture_.get(), v, idx, blend);
}

// Searched for at each masked draw, so no pointer to a mask is held between frames. Null when the
// scene has none, and Draw then shows the sprite unclipped.
SpriteMask* SpriteRenderer::FindMask() {
    SpriteMask* mask = gameObject()->GetComponentInChildren<SpriteMask>();
    if (!mask) mask = gameObject()->GetComponentInParent<SpriteMask>();
    if (!mask) mask = World::Get().FindObjectOfType<SpriteMask>();
    return mask;
}

// An upright sprite shows in the parts of the mask's shape it overlaps; a turned one within its bounds.
bool SpriteRenderer::DrawMasked(DrawContext& context, const Placement& p, SpriteMask& mask) {
    // False sends Draw on to clip by the mask's bounds instead.
    if (transform()->rotation() != 0 || !mask.Shape(context, maskShape_)) return false;
    // DrawPieces reads the placement and the angle from the members, so they are set before it is
    // called.
    placed_ = p;
    degrees_ = 0;
    pieces_.clear();
    solidPieces_.clear();
    const Vec2 lo = p.dest.min, hi = p.dest.Max();
    for (const Rect& r : maskShape_) {
        Vec2 a{std::max(lo.x, r.min.x), std::max(lo.y, r.min.y)},
            b{std::min(hi.x, r.Max().x), std::min(hi.y, r.Max().y)};
        // Rectangles that only touch the sprite are dropped. If none is left nothing is drawn, yet
        // the result is still true: the sprite is wholly masked out.
        if (a.x < b.x && a.y < b.y) pieces_.push_back({a, b - a});
    }
    DrawPieces(context, pieces_, BlendMode::Alpha);
    return true;
}

void SpriteRenderer::Draw(DrawContext& context) {
    if (piecewise_) {
        // The pieces hold for one draw; without a new PrepareDraw the next one places the sprite
        // afresh.
        piecewise_ = false;
        DrawPieces(context, solidPieces_, BlendMode::Copy);
        DrawPieces(context, pieces_, BlendMode::Alpha);
        return;
    }
    Placement p;
    if (!Place(context, p)) return;
    RenderBackend& b = *context.backend;
    bool clipped = false;
    if (maskInteraction == MaskInteraction::VisibleInsideMask) {
        if (SpriteMask* mask = FindMask()) {
            if (DrawMasked(context, p, *mask)) return;
            Vec2 lo, hi;
            mask->Bounds(lo, hi);
            Vec2 a = context.WorldToPixel({lo.x, hi.y}), c = context.WorldToPixel({hi.x, lo.y});
            Rect clip{a, c - a};
            b.SetClip(&clip);
            clipped = true;
        }
    }
    // The whole texture is drawn, as Place has already shrunk the box to the part it holds.
    Rect source{{0, 0}, {static_cast<float>(texture_->width()), static_cast<float>(texture_->height())}};
    b.DrawTexture(*texture_, source, p.dest, -transform()->rotation(), p.centre, p.flipX, p.flipY, color,
                  BlendMode::Alpha);
    // The clip stays with the backend, so leaving it set would cut whatever is drawn next.
    if (clipped) b.SetClip(nullptr);
}

}  // namespace engine
