#pragma once
#include <string>

#include "engine/math/Color.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/TextTexture.h"

namespace engine {

// A text in the world (signs, labels over objects). `fontSize` is in pixels at 1080p, so it scales
// with the view like a picture does.
class WorldText : public Renderer2D {
public:
    enum class Language { Chinese = 0, English = 1, Japanese = 2, Auto = 3 };

    std::string text;
    float fontSize = 34;
    Color color{0.227f, 0.204f, 0.176f, 1};
    Language language = Language::Auto;
    int align = 1;        // 0 left, 1 centre, 2 right
    float wrapWidth = 0;  // world units; 0 = no wrapping
    Vec2 pivot{0.5f, 0.5f};

    void Reflect(FieldVisitor& v) override;
    void Draw(DrawContext& context) override;
    void ReleaseTextures() override { texture_.Release(); }

private:
    TextTexture texture_;
};

}  // namespace engine
