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
    void Release();
    int renders() const { return renders_; }

private:
    TextStyle style_;
    TexturePtr texture_;
    bool valid_ = false;
    int renders_ = 0;
};

}  // namespace engine
