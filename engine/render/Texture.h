#pragma once
#include <memory>

#include "engine/math/Rect.h"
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
    // The part of its picture the texture holds, as fractions of the whole (all of it unless a part
    // was asked for). A texture handed out while the size asked for is still being made holds
    // another size: drawing through part() puts it in the right place all the same.
    const Rect& part() const { return part_; }
    void SetPart(const Rect& part) { part_ = part; }
    // True for such a stand-in: ask again in a later frame.
    bool standIn() const { return standIn_; }
    void SetStandIn(bool standIn) { standIn_ = standIn; }

private:
    int width_;
    int height_;
    std::unique_ptr<AlphaCoverage> coverage_;
    Rect part_{{0, 0}, {1, 1}};
    bool standIn_ = false;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine
