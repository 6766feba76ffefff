#pragma once
#include <memory>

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

private:
    int width_;
    int height_;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine
