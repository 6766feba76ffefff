#pragma once
#include "engine/render/RenderBackend.h"
#include "engine/render/TextStyle.h"

namespace engine {

// A rendered text kept until its style changes: a line of CJK costs about half a millisecond to
// render, far too much to redo every frame.
class TextTexture {
public:
    // The texture for `style`, rendered only when it differs from the last one (or nothing was rendered).
    const TexturePtr& Get(RenderBackend& backend, const TextStyle& style);
    // The size of the texture for `style`: the rendered one's when it is up to date, else measured
    // (and kept) without rendering, since a layout may ask for texts that are never drawn.
    Vec2 Size(RenderBackend& backend, const TextStyle& style);
    void Release();
    int renders() const { return renders_; }

private:
    TextStyle style_;
    TexturePtr texture_;
    bool valid_ = false;
    int renders_ = 0;
    TextStyle measuredStyle_;
    Vec2 measured_;
    bool measuredValid_ = false;
};

}  // namespace engine
