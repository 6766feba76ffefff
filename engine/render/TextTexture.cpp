#include "engine/render/TextTexture.h"

namespace engine {

const TexturePtr& TextTexture::Get(RenderBackend& backend, const TextStyle& style) {
    if (!valid_ || !(style == style_)) {
        style_ = style;
        texture_ = backend.RenderText(style);
        valid_ = true;
        ++renders_;
    }
    return texture_;
}

void TextTexture::Release() {
    texture_.reset();
    valid_ = false;
}

}  // namespace engine
