#pragma once
#include <vector>

#include "engine/render/RenderBackend.h"

namespace engine {

// Another backend's drawing shrunk into a smaller target: every position is scaled by (sx, sy) on its
// way through, while the size reported and the pictures asked for stay those of the full output. The
// world drawn through it a second time, small, picks the same pictures at the same sizes as its
// full-size draw, so nothing new is made or held for the small copy.
class ScaledBackend : public RenderBackend {
public:
    ScaledBackend(RenderBackend& inner, int width, int height, float sx, float sy)
        : inner_(inner), width_(width), height_(height), sx_(sx), sy_(sy) {}

    int width() const override { return width_; }
    int height() const override { return height_; }
    bool DrawsSpritesInPieces() const override { return inner_.DrawsSpritesInPieces(); }
    bool StretchesInPlace() const override { return inner_.StretchesInPlace(); }
    bool Supports(BlendMode blend) const override { return inner_.Supports(blend); }
    void SetAmbient(Color ambient) override { inner_.SetAmbient(ambient); }
    bool SetLitParts(const std::vector<Rect>& lit) override;

    TexturePtr LoadPicture(const std::string& resourcePath, int pixelWidth, int pixelHeight) override {
        return inner_.LoadPicture(resourcePath, pixelWidth, pixelHeight);
    }
    void PrefetchPicture(const std::string& resourcePath, int pixelWidth, int pixelHeight) override {
        inner_.PrefetchPicture(resourcePath, pixelWidth, pixelHeight);
    }
    Vec2 PictureSize(const std::string& resourcePath) override { return inner_.PictureSize(resourcePath); }
    TexturePtr RenderText(const TextStyle& style) override { return inner_.RenderText(style); }
    Vec2 MeasureText(const TextStyle& style) override { return inner_.MeasureText(style); }

    void DrawTexture(const Texture& texture, const Rect& source, const Rect& dest, float degrees, Vec2 centre,
                     bool flipX, bool flipY, Color tint, BlendMode blend) override;
    void DrawTriangles(const Texture* texture, const std::vector<Vertex2D>& vertices, const std::vector<int>& indices,
                       BlendMode blend) override;
    void FillRect(const Rect& rect, Color color, BlendMode blend) override;
    void DrawLine(Vec2 from, Vec2 to, Color color) override;
    void SetClip(const Rect* rect) override;

    TexturePtr CreateTarget(int width, int height) override { return inner_.CreateTarget(width, height); }
    void SetTarget(Texture* target) override { inner_.SetTarget(target); }
    void Clear(Color color) override { inner_.Clear(color); }

private:
    Vec2 Scaled(Vec2 p) const { return {p.x * sx_, p.y * sy_}; }
    Rect Scaled(const Rect& r) const { return {Scaled(r.min), Scaled(r.size)}; }

    RenderBackend& inner_;
    int width_;
    int height_;
    float sx_;
    float sy_;
    std::vector<Vertex2D> vertices_;  // kept between draws: a shower of rain is thousands of corners
};

}  // namespace engine
