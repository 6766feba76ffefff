#pragma once
#include <memory>

#include "engine/render/AlphaCoverage.h"

namespace engine {

// A picture the drawing backend can put on screen. Only the backend knows what is inside;
// everyone else reads the size in pixels and hands it back to draw.
class Texture {
public:
    Texture(int width, int height) : width_(width), height_(height) {}
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    virtual ~Texture() = default;

    int width() const { return width_; }
    int height() const { return height_; }
    // Where the picture is see-through; null when unknown (render targets, text).
    const AlphaCoverage* coverage() const { return coverage_.get(); }
    void SetCoverage(std::unique_ptr<AlphaCoverage> coverage) { coverage_ = std::move(coverage); }

private:
    int width_;
    int height_;
    std::unique_ptr<AlphaCoverage> coverage_;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine
