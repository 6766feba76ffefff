/*
 * Keeps one rendered text and, separately, one measured size, each matched against the whole style
 * last used for it.
 */
#include "engine/render/TextTexture.h"

namespace engine {

const TexturePtr& TextTexture::Get(RenderBackend& backend, const TextStyle& style) {
    if (!valid_ || !(style == style_)) {
        style_ = style;
        texture_ = backend.RenderText(style);
        // A null texture counts as valid too, so a failed render is not repeated until the style
        // changes or Release is called.
        valid_ = true;
        ++renders_;
    }
    return texture_;
}

Vec2 TextTexture::Size(RenderBackend& backend, const TextStyle& style) {
    if (valid_ && style == style_)
        return texture_ ? Vec2{static_cast<float>(texture_->width()), static_cast<float>(texture_->height())} : Vec2{};
    if (!measuredValid_ || !(style == measuredStyle_)) {
        measuredStyle_ = style;
        measured_ = backend.MeasureText(style);
        measuredValid_ = true;
    }
    return measured_;
}

void TextTexture::Release() {
    texture_.reset();
    valid_ = false;
}

}  // namespace engine
