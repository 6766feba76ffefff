#pragma once
#include <string>

#include "engine/render/TextTexture.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

// A UI text. It is rendered at the output's pixel size (crisp at any resolution) and the rendered
// texture is kept until the text, size, colour, language or width changes. With `wrap` the text
// breaks into lines that fit the rectangle's width. `language` picks the face; Auto follows the game.
class Text : public Graphic {
public:
    enum class Language { Chinese = 0, English = 1, Japanese = 2, Auto = 3 };
    // The nine placements of the text block inside the rectangle.
    enum class Alignment {
        UpperLeft = 0,
        UpperCenter,
        UpperRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        LowerLeft,
        LowerCenter,
        LowerRight
    };

    std::string text;
    int fontSize = 34;  // canvas units (1080p pixels)
    Language language = Language::Auto;
    Alignment alignment = Alignment::UpperLeft;
    bool wrap = true;
    bool richText = false;
    float lineSpacing = 1;

    Text() { color = {0.227f, 0.204f, 0.176f, 1}; }
    void Reflect(FieldVisitor& v) override;
    void DrawGraphic(RenderBackend& backend, float canvasScale) override;
    void ReleaseTextures() override { texture_.Release(); }

    // The size the text needs in canvas units, laid out at the rectangle's width when wrapping.
    Vec2 PreferredSize(float canvasScale);
    float preferredWidth();
    float preferredHeight();
    // Wrap at this width (canvas units) instead of the rectangle's; a size fitter sets it so that
    // resizing the rectangle to the text does not change the wrapping. Negative = the rectangle's.
    void SetWrapWidthOverride(float width) { wrapOverride_ = width; }
    // How often this text has been rendered (each change renders once).
    int renderCount() const { return texture_.renders(); }

private:
    TextStyle StyleFor(float canvasScale, float wrapWidth) const;
    const TexturePtr& Rendered(float canvasScale);
    float CanvasScale() const;
    TextTexture texture_;
    float wrapOverride_ = -1;
};

}  // namespace engine::ui
