/*
 * Shrinks each position, size and rectangle on its way to the inner backend and leaves colours,
 * texture coordinates and blend modes alone. Upright pictures become two triangles, while turned
 * ones go on as whole pictures. Both triangle paths build their corners in the shared `vertices_`
 * buffer, which holds the last draw only until the next one overwrites it.
 */
#include "engine/render/ScaledBackend.h"

#include <utility>

namespace engine {

bool ScaledBackend::SetLitParts(const std::vector<Rect>& lit) {
    std::vector<Rect> scaled;
    scaled.reserve(lit.size());
    for (const Rect& r : lit) scaled.push_back(Scaled(r));
    return inner_.SetLitParts(scaled);
}

// An upright picture goes as a quad: small as the target is, cutting its see-through parts away would
// cost more in work on the CPU than it saves in pixels.
void ScaledBackend::DrawTexture(const Texture& texture, const Rect& source, const Rect& dest, float degrees,
                                Vec2 centre, bool flipX, bool flipY, Color tint, BlendMode blend) {
    // A texture without width or height also goes this way, as the quad below would divide by
    // zero.
    if (degrees != 0 || texture.width() <= 0 || texture.height() <= 0) {
        inner_.DrawTexture(texture, source, Scaled(dest), degrees, Scaled(centre), flipX, flipY, tint, blend);
        return;
    }
    const float w = static_cast<float>(texture.width()), h = static_cast<float>(texture.height());
    // Texture pixels become 0..1 coordinates: a source 64 wide starting at 32 in a 128 wide
    // texture runs from 0.25 to 0.75. A flip swaps the two ends, so the corners stay put and the
    // picture mirrors.
    float u0 = source.min.x / w, u1 = (source.min.x + source.size.x) / w;
    float v0 = source.min.y / h, v1 = (source.min.y + source.size.y) / h;
    if (flipX) std::swap(u0, u1);
    if (flipY) std::swap(v0, v1);
    const Rect d = Scaled(dest);
    const Vec2 far = d.Max();
    vertices_ = {{d.min, tint, {u0, v0}},
                 {{far.x, d.min.y}, tint, {u1, v0}},
                 {far, tint, {u1, v1}},
                 {{d.min.x, far.y}, tint, {u0, v1}}};
    // The corners run clockwise from the top left, so the two triangles share the diagonal from
    // top left to bottom right.
    static const std::vector<int> kQuad{0, 1, 2, 0, 2, 3};
    inner_.DrawTriangles(&texture, vertices_, kQuad, blend);
}

void ScaledBackend::DrawTriangles(const Texture* texture, const std::vector<Vertex2D>& vertices,
                                  const std::vector<int>& indices, BlendMode blend) {
    // The caller's corners are const, so they are copied before scaling; assign reuses the memory
    // of earlier draws.
    vertices_.assign(vertices.begin(), vertices.end());
    for (Vertex2D& v : vertices_) v.position = Scaled(v.position);
    inner_.DrawTriangles(texture, vertices_, indices, blend);
}

void ScaledBackend::FillRect(const Rect& rect, Color color, BlendMode blend) {
    inner_.FillRect(Scaled(rect), color, blend);
}

void ScaledBackend::DrawLine(Vec2 from, Vec2 to, Color color) { inner_.DrawLine(Scaled(from), Scaled(to), color); }

void ScaledBackend::SetClip(const Rect* rect) {
    // Null means no limit and has to reach the inner backend as null.
    if (!rect) {
        inner_.SetClip(nullptr);
        return;
    }
    const Rect scaled = Scaled(*rect);
    inner_.SetClip(&scaled);
}

}  // namespace engine
